#pragma once

#include "core/shared_enums.h"
#include "modules/pending_jobs/download/refresh_observer.h"
#include "modules/pending_jobs/views/row_jobs.h"
#include "ui/calendar/ih_calendar_2.h"
#include "ui/controls/button.h"
#include "ui/controls/dropdown.h"
#include "ui/controls/input.h"
#include "ui/controls/label.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/lists/slch2.h"
#include "ui/lists/slh2.h"

/// The pending jobs of the row in `Shared::PJ_Row`: its own, to open, delete or cancel, or, as the machine list, those
/// of its turbine that can be linked to it, and the way to a new one. The lists are read as it opens, and again at
/// every outcome of a write; an action takes its entry out of them.
class GH_Pending_Job_Pop_Up : public Handler, public In_Scene<GH_Pending_Job_Pop_Up>, public IData_Observer {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened as a pop-up")

public:
    static constexpr const char* path = "00_Prefabs/pnl_Row_Pending_Jobs";
    static constexpr int MAX_DESCRIPTIONS_LENGHT = 300;

    /// `closed` runs as it closes, for the screen below to show what has changed.
    static void Open_Pending_Job_Pop_Up(bool machine_pending, Shared::from_Where from_where,
                                        std::function<void()> closed = {});
    /// The number of the row's jobs, as its list would show them.
    static int Count_Pending();
    /// At most 300 characters, and then " [...]".
    static QString CheckTextLenght(const QString& description);

    ~GH_Pending_Job_Pop_Up() override;

    CONTROL(Label, txt_Title)
    CONTROL(SLH2, slh)
    CONTROL(Button, btn_New_Pending_Job)
    CONTROL(Dropdown, DD_Pending_State)
    CONTROL(Input, IF_TicketID)
    CONTROL(Input, IF_Description)
    CONTROL(Input, IF_Duration_Hour)
    CONTROL(Input, IF_Duration_Min)
    CONTROL(Input, IF_Start_Date)
    CONTROL(Button, btn_Date)

    Q_INVOKABLE void Btn_Cerrar_OnClick();
    Q_INVOKABLE void Btn_Create_Empty_Pending_Job();
    /// The calendar fills the date filter.
    Q_INVOKABLE void btn_Date_OnClcik();

    Shared::from_Where Get_From_Where() const { return from_; }
    bool is_machine_list() const { return machine_list_; }
    QString row_uid() const { return row_uid_; }
    /// "CLD" or "OC", as links name it.
    QString origin_code() const { return is_checklist() ? "CLD" : "OC"; }

    // What the entries' buttons do.
    void Delete_Pending_Job(const VDO_Pending& job);
    void Cancel_Pending_Job(const VDO_Pending& job);
    void Associate(const VDO_Pending& job);
    void Open(const VDO_Pending& job);

    /// The entries that the filters let through, in order.
    std::vector<VDO_Pending> shown() const;

    QStringList Get_Data_Ids(const QString&) const override { return {all_rows}; }

private:
    /// The filters, by their keys: status, ticketid, description, hour, min, start_Date.
    enum class Filter { status, ticketid, description, hour, min, start_Date };

    /// The row's entries, or those that can be linked to it, as they are stored and held now.
    void read_entries();
    void fill(std::vector<Row_Jobs::Entry> entries);
    void filter(Filter key, const QString& value);
    bool passes(const VDO_Pending& job) const;
    void repaint();
    void confirm(const VDO_Pending& job, std::function<void(const VDO_Pending&)> action);
    /// Takes an entry out of the list for good: a filter does not bring it back.
    void take_out(const VDO_Pending& job);
    bool is_checklist() const { return origin_ == Shared::PJ_Types::CLD; }

    Shared::PJ_Types origin_ = Shared::PJ_Types::CLD;
    Shared::from_Where from_ = Shared::from_Where::answer;
    bool machine_list_ = false;
    QString row_uid_;
    std::vector<Row_Jobs::Entry> entries_;
    std::map<Filter, QString> filters_;
    QStringList status_codes_; ///< of the options of DD_Pending_State, after the empty one
    Refresh_Observer below_;   ///< the registration that this pop-up took over
    std::function<void()> closed_;
    Dialog confirmation_;
};

/// A job of the row, with the one action that it offers besides opening it.
class SLCH_Row_Pending_Job : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    explicit SLCH_Row_Pending_Job(GH_Pending_Job_Pop_Up* pop_up) : pop_up_(pop_up) {}

    CONTROL(Label, txt_Status)
    CONTROL(Label, txt_TicketID)
    CONTROL(Label, txt_Location)
    CONTROL(Label, txt_Locations2)
    CONTROL(Label, txt_Description)
    CONTROL(Label, txt_Hour)
    CONTROL(Label, txt_Min)
    CONTROL(Label, txt_Target_Date)
    CONTROL(Button, btn_Delete_Pending_Job, Control::hidden)
    CONTROL(Button, btn_Cancel_Pending_Job, Control::hidden)
    CONTROL(Button, btn_Associate_Pending_Job, Control::hidden)
    CONTROL(Button, btn_Open_Pending)

    void Set_Data(const std::shared_ptr<VDO_Pending>& job);

private:
    GH_Pending_Job_Pop_Up* pop_up_;
};
