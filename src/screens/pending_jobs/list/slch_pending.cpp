/*
 * Fills one cell of the job list and passes its presses on. Set_Data shows either the status
 * buttons of a downloaded job or the panels of a queued write, and keeps the row, whose callbacks
 * take a click or a new status back to the list. A long press opens the details and raises a flag
 * that the next click uses up.
 */
#include "screens/pending_jobs/list/slch_pending.h"

#include "core/app_config.h"
#include "core/shared.h"
#include "core/time_zones.h"
#include "core/words.h"
#include "modules/assets/queries/dao_master.h"
#include "modules/assets/rows/master_domains.h"
#include "modules/pending_jobs/rules/status_buttons.h"
#include "modules/pending_jobs/views/vdo_pending.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/scenes/navigation.h"

#include <QPointer>

namespace {

/// In the user's Maximo zone; empty for the date that stands for none.
QString shown_target(const VDO_Pending& row) {
    // Without a date value, the row's own text is shown as it stands, with no change of zone.
    if (!row.target_date)
        return row.target_start;
    if (*row.target_date == Date_Time::missing())
        return "";
    return TimeZones::Get_TimeZone_Date(*row.target_date).to_string(Shared::time_Format());
}

} // namespace

SLCH_Pending::SLCH_Pending() {
    btn_Open.Mediator_Register([this](const QString& parameter, const QVariantList&) { Press_Callback(parameter); });
}

void SLCH_Pending::Set_Data(const std::shared_ptr<VDO_Pending>& row) {
    vdo_ = row;
    // A flag left from the previous row would swallow the first click on this one.
    long_pressed_ = false;
    txt_job_id.set_text(row->job_id);
    txt_description.set_text(row->description);
    txt_priority.set_text(row->priority);
    txt_hours.set_text(shown_duration(row->hours));
    txt_system_subsystem.set_text(row->locations2.isEmpty() ? "" : row->location_desc);
    txt_system_subsystem.set_visible(!row->locations2.isEmpty());
    txt_machine.set_text(row->machine_desc);
    txt_target_start.set_text(shown_target(*row));
    txt_status.set_text(DAO_Master::FindValue<DO_SRStatus>(row->status));

    // Both branches set the two panels and all three buttons, so a cell that is given another row
    // keeps nothing of the last one.
    if (!row->local_data) {
        pnl_Not_Saved.hide();
        pnl_Conflict.hide();
        // When there is no rule for this type, role and status, all three buttons are shown.
        const auto buttons = Status_Buttons::of(row->pending_Type, Shared::User_CodigoRol, row->status);
        btn_Realize.set_visible(!buttons || buttons->realize);
        btn_Dont_Realize.set_visible(!buttons || buttons->dont_realize);
        btn_Cancel.set_visible(!buttons || buttons->cancel);
        return;
    }
    pnl_Conflict.set_visible(row->is_conflict);
    pnl_Not_Saved.set_visible(!row->is_conflict);
    txt_Write_State.set_text(
        word(row->status == Job_Status::is_new ? "txt_Write_State_Create" : "txt_Write_State_Modify"));
    for (Button* button : {&btn_Realize, &btn_Dont_Realize, &btn_Cancel})
        button->hide();
}

void SLCH_Pending::Btn_Open_OnClick() {
    // Reading the flag also clears it, so one long press suppresses one click at most.
    if (std::exchange(long_pressed_, false))
        return;
    if (vdo_ && vdo_->onclick)
        vdo_->onclick(*vdo_);
}

void SLCH_Pending::swap(const QString& status) {
    if (vdo_ && vdo_->swap_Status_Click)
        vdo_->swap_Status_Click(status, *vdo_);
}

void SLCH_Pending::Press_Callback(const QString& parameter) {
    if (parameter != "LONGPRESS" || !vdo_)
        return;
    long_pressed_ = true;
    // The pop-up can outlast the cell, for instance when a rebuild clears the list. The QPointer
    // is null by then, and the callback does nothing.
    Pop_Up_Handler::Create_Show_Details(word("txt_Details") + ' ' + word("txt_Pending_Num") + ": " + vdo_->job_id,
                                        vdo_->long_description, [cell = QPointer(this)] {
                                            if (cell)
                                                cell->long_pressed_ = false;
                                        });
}

void SLCH_Pending::Btn_Go_To_Conflictos() {
    Shared::conflict_Page = Shared::Conflict_Page::Pending;
    Navigation::To_Next_Scene(App_Config::Pending_Conflict_List);
}
