#pragma once

#include "core/mediator.h"
#include "modules/assets/rows/do_clasification.h"
#include "modules/pending_jobs/views/vdo_pending.h"
#include "screens/assets/pickers/ih_search_clasification.h"
#include "screens/assets/pickers/ih_search_jobplan.h"
#include "screens/pending_jobs/editor/form_save.h"
#include "screens/pending_jobs/editor/ih_change_state_pending.h"
#include "ui/controls/label.h"
#include "ui/controls/toggle.h"
#include "ui/dialogs/ih_warning.h"
#include "ui/lists/slch2.h"
#include "ui/lists/slh2.h"

#include <QPointer>

/// A material line of the job, as its row shows it.
struct VDO_Material_Line : ListableDO, IListable2 {
    ROW_BEGIN(VDO_Material_Line, ListableDO);
    FIELD(QString, itemnum);
    FIELD(QString, description);
    FIELD(QString, unit);
    FIELD(QString, quantity); ///< as shown, with a point
    FIELD(bool, editable);
    FIELD(bool, refused); ///< its quantity is not one that can be saved
    ROW_END();

    QString Get_UID() const override { return itemnum; }
    QString Get_Text() const override { return description; }
};

/// The general data of the job editor: every field of the job, its material lines and its status, within what the
/// user's role and the job's status allow. It checks the form when it is saved, asks what must be confirmed, and hands
/// the job to its container, which decides where it goes.
class IH_General_Data_Pending : public Handler, public Colleague<Job_Save> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of the job editor")

public:
    IH_General_Data_Pending();

    CONTROL(Label, txt_Add_Pending_Title)
    CONTROL(Input, IF_Origrecordid)
    CONTROL(Input, IF_Otactual)
    CONTROL(Input, IF_Location)
    CONTROL(Input, IF_Locations2)
    CONTROL(Input, IF_Status)
    CONTROL(Button, btn_Avanzar_Status, Control::hidden)
    CONTROL(Input, IF_Description)
    CONTROL(Input, IF_Details)
    CONTROL(Input, IF_Clasification)
    CONTROL(Button, btn_Search_Clasification)
    CONTROL(Button, btn_Clean_Clasification, Control::hidden)
    CONTROL(Input, IF_Jobplan)
    CONTROL(Button, btn_Search_Jobplan)
    CONTROL(Button, btn_Clean_Jobplan, Control::hidden)
    CONTROL(Dropdown, dd_Reportedpriority)
    CONTROL(Input, IF_Duration_H)
    CONTROL(Input, IF_Duration_Min)
    CONTROL(Input, IF_Target_Date)
    CONTROL(Button, btn_Date_Start)
    CONTROL(Toggle, tgl_Notificar)
    CONTROL(Dropdown, dd_Genericloc)
    CONTROL(Dropdown, dd_Supervisor)
    CONTROL(Dropdown, dd_Unavailability)
    CONTROL(Label, txt_unavailability)
    CONTROL(Dropdown, dd_Reqmat)
    CONTROL(Panel, pnl_Materials)
    CONTROL(SLH2, slh_Materials)
    CONTROL(Button, btn_Add_Material)
    CONTROL(Panel, pnl_Advice, Control::hidden)
    CONTROL(Panel, pnl_Conflict_Advice, Control::hidden)
    CONTROL(Input, IF_Conflict)
    CONTROL(Label, txt_Feedback_User, Control::hidden)
    CONTROL(Button, btn_Add_Pending)
    CONTROL(IH_Change_State_Pending, change_state)
    CONTROL(IH_Warning, warning)
    // The pickers show themselves in windows of their own.
    Guarded<IH_Search_Clasification> clasification_picker;
    [[no_unique_address]] Adoption clasification_picker_adoption{*this, clasification_picker, "clasification_picker"};
    CONTROL(IH_Search_Jobplan, jobplan_picker)

    // How the container opens it.
    /// A new job of the checklist or operation open on `workorder_code`, at `location` (site and location).
    void Show_Add_Pending(const QString& workorder_code, const QString& location_description, const QString& technology,
                          const QString& location);
    /// A new job filled from the classification that the open checklist's row or operation proposes.
    void Show_Data_Pending_Master(const QString& technology);
    /// A job as Maximo has it.
    void Show_Data_Pending(const VDO_Pending& row);
    /// A write that Maximo refused, to be corrected and sent again.
    void Show_Conflict_Pending(const Pending_Write_Data& write);
    /// A queued or held write; `refused`, when Maximo has just refused it, locks it all.
    void Show_Write_Pending(const VDO_Pending& row, bool refused);
    void Hide_General_Data();
    /// The container has just queued or held the job: nothing more is edited here.
    void Update_Data_To_Write();
    /// Maximo has created the job of the write shown: a save now changes that ticket.
    void Confirmed(const QString& ticket_id);
    /// Whether a queued write is shown as it was opened: she has changed nothing in it since.
    bool Shows_Write_Untouched() const { return keys_.is_write && shown_write_ && form() == *shown_write_; }
    /// Maximo has taken the queued write shown, which she has changed since: it stays as she left it, and says no
    /// more that its changes wait.
    void Taken_By_Maximo() { pnl_Advice.hide(); }
    /// How the editor is left after a save: by `leave`, when it is hosted over another screen, in place of its scene
    /// going back.
    void Leave_After_Save(std::function<void()> leave) { leave_ = std::move(leave); }

    /// What the form holds, as it would be checked and saved.
    Job_Form form() const;
    const Panel_Keys& keys() const { return keys_; }

    Q_INVOKABLE void Btn_Save_OnClick();
    Q_INVOKABLE void Btn_Go_To_Conflictos();
    Q_INVOKABLE void Btn_Clean_Clasification();
    Q_INVOKABLE void Btn_Clean_Jobplan();
    Q_INVOKABLE void Btn_Search_Clasification();
    Q_INVOKABLE void Btn_Search_Jobplan();
    Q_INVOKABLE void Btn_Open_Calendar();
    Q_INVOKABLE void Btn_Add_Material();
    Q_INVOKABLE void Btn_Avanzar_Status();
    Q_INVOKABLE void on_Duration_H_Click();
    Q_INVOKABLE void on_Duration_Min_Click();

signals:
    /// A save was refused for what the form lacks, which the form now says: `field` names the first control that
    /// it marks, if any.
    void save_refused(const QString& field);

public:
    // What a material row does.
    void Set_Quantity(const QString& itemnum, const QString& typed);
    void Step_Quantity(const QString& itemnum, bool plus);
    void Delete_Material(const QString& itemnum);

private:
    void Start() override;

    void fill_options();
    void prepare_new();
    void clear_fields();
    void set_interaction(bool unlocked);
    void set_edit_permissions(bool refused);
    void show_form(const Job_Form& form);
    void apply_organisation(const QString& machine_code, bool unknown_counts_as_wind);
    void plain_frames();

    void choose_priority(int index);
    void choose_materials_need(int index);
    void clasification_selected(const DO_Clasification& clasification);
    void show_clasification(const QString& code);
    void jobplan_selected(const QString& jpnum, bool keep_materials);
    void show_jobplan(const QString& jpnum);
    void add_materials(const QStringList& itemnums, const QString& quantity);
    void set_lines(const std::vector<Material_Write>& lines, bool editable);
    void lock_shown_lines();
    void repaint_materials();

    void set_options_keeping(Dropdown& dropdown, QStringList& codes, const std::optional<QString>& code);
    std::optional<QString> chosen_code(const Dropdown& dropdown, const QStringList& codes) const;

    void confirm_duration();
    void confirm_status();
    void confirm_cancel();
    void save_final(const QString& memo);
    void refuse_save(const QString& key);

    Panel_Keys keys_;
    std::optional<Job_Form> shown_write_; ///< the queued write shown, as it was opened
    std::optional<QString> status_before_;
    QString status_; ///< the code of the status shown
    QString memo_;   ///< of a status change carried by the write shown
    bool status_changed_ = false;
    /// The status was chosen in this editing, not carried by the write shown: it is to be confirmed.
    bool status_chosen_ = false;
    bool safety_ = false;
    bool mandatory_ = false;
    bool is_wind_ = true;
    QString technology_;
    QString clasification_; ///< its code
    QString jobplan_;       ///< its number
    std::vector<Material_Write> lines_;
    bool lines_editable_ = true;
    /// The lines shown when the job was opened, which stay as they are while `lines_editable_` is false.
    QStringList locked_lines_;
    QStringList supervisor_codes_;       ///< of the options of dd_Supervisor: null for the empty one, or the job's ""
    QStringList generic_location_codes_; ///< of the options of dd_Genericloc, likewise
    bool options_filled_ = false;
    std::function<void()> leave_;
};

/// A material line: its quantity is typed, stepped by one, or the line deleted.
class SLCH_Pending_Material : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    explicit SLCH_Pending_Material(IH_General_Data_Pending* panel);

    CONTROL(Label, txt_Material_Itemnum)
    CONTROL(Label, txt_Material_Desc)
    CONTROL(Label, txt_Unit)
    CONTROL(Input, IF_Qty)
    CONTROL(Button, btn_Delete)
    CONTROL(Button, btn_Minus)
    CONTROL(Button, btn_Plus)

    void Set_Data(const std::shared_ptr<VDO_Material_Line>& line);

private:
    QPointer<IH_General_Data_Pending> panel_;
    QString itemnum_;
};
