#pragma once

#include "screens/pending_jobs/editor/attachments/ih_attach_pending.h"
#include "screens/pending_jobs/editor/ih_general_data_pending.h"
#include "screens/pending_jobs/editor/save_routing.h"
#include "ui/controls/form_focus.h"

/// The job editor: its general data and its attachments, each under its tab. It shows the job in the way its owner
/// asks, and routes each save of the general data: held with the open checklist or operation row, or queued for
/// Maximo at once. Its owner hears of the saves written at once (the job saved), and of its closing (none).
class IH_Pending : public Handler, public Colleague<std::optional<Job_Save>> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of the job editor")
    Q_PROPERTY(int tab_active READ tab_active NOTIFY tab_active_changed FINAL)

public:
    enum Tab { general_tab = 0, attachments_tab = 1 };

    IH_Pending();
    ~IH_Pending() override;

    CONTROL(Panel, pnl_Pending, Control::hidden)
    CONTROL(Button, btn_General)
    CONTROL(Button, btn_Doc_Adjuntos)
    CONTROL(IH_General_Data_Pending, general)
    CONTROL(IH_Attach_Pending, attachments)
    /// A save refused from either tab shows the general data, and there the first field that the refusal marks.
    CONTROL(Form_Focus, first_wrong)

    // How it shows a job.
    void Show_Pending(const QString& workorder_code, const QString& location_description, const QString& technology,
                      const QString& location);
    void Show_Pending_Master(const QString& technology);
    void Show_VDO_Pending(const VDO_Pending& job);
    void Show_Write_Pending(const VDO_Pending& write, bool refused);
    void Show_Conflict_Pending(const Pending_Write_Data& write);
    void Hide_First_Pending();
    /// Closes it: files added to a job never saved are dropped, and the owner is told.
    void Hide_Pending();

    // What changes while it is open.
    /// Maximo has created the job written under `pk`. True when it is the one shown: from now on it is that ticket.
    bool Update_TicketID_by_PK(const QString& pk, const QString& ticket_id, const QString& ticketuid);
    /// While its own save is being written: what that save settles, it shows itself.
    bool saving() const { return saving_; }
    /// The write just saved, as now queued: shown when it is still the one shown.
    void New_Write_Pending(const VDO_Pending& write);
    /// The job shown has been downloaded again.
    void Data_Update_VDO(const VDO_Pending& job);
    /// The attachments of the job whose `Ticketuid` is `ownerid` have changed.
    void Data_Update_Attach(const QString& ownerid);
    /// A write has been refused: the files listed may be among its own.
    void Refresh_Attachments();

    Q_INVOKABLE void On_Btn_Pressed(int tab);
    int tab_active() const { return tab_active_; }

    const QString& pk() const { return routing_.pk(); }
    const QString& ticket_id() const { return routing_.ticket_id(); }
    const VDO_Pending& actual() const { return actual_; }

signals:
    void tab_active_changed();

private:
    void Default_Tab(int tab);
    void saved(const Job_Save& save);
    void show();

    Save_Routing routing_;
    bool saving_ = false;
    VDO_Pending actual_;
    QString status_before_;
    int tab_active_ = general_tab;
};
