/*
 * Shows how the Maximo refresh stands and starts one by hand. refresh_state turns the sync dates
 * and the download manager's phase into a text, a colour and whether the button works, and
 * Check_Update_State paints them. That runs at the start, on state_changed and from an alarm of
 * one second, so changes that send no signal are shown too.
 */
#include "screens/shell/settings/gh_sincr_qod.h"

#include "core/shared.h"
#include "core/words.h"
#include "modules/pending_jobs/download/data_sync_manager.h"
#include "net/users/sync_dates.h"
#include "net/users/user_conf_manager.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/theme/theme.h"

namespace {

// The defaults describe a refresh that cannot be asked for, so each return names only what
// differs.
struct Refresh_State {
    QString text;
    bool red = false;
    bool can_refresh = false;
};

Refresh_State refresh_state() {
    // Tested before the phase: until both dates are set the button stays disabled, even if the
    // manager is idle.
    if (Sync_Dates::Get_QOD_Last_Sync() == Shared::date_reset || Sync_Dates::Get_KEL_Last_Sync() == Shared::date_reset)
        return {.text = word("txt_Refresh_Waiting")};

    using enum Data_Sync_Manager::Workorder_Download_Phase;
    const Data_Sync_Manager& manager = Data_Sync_Manager::Instance();
    switch (manager.Get_Download_State()) {
    case Updating: return {.text = word("txt_Refresh_Running"), .red = true};
    case Updating_Inet_Issues:
    case Inet_Off: return {.text = word("txt_Refresh_Waiting"), .red = true};
    case Idle:
    // These two phases go on to the date of the last update, and they alone enable the button.
    case Waiting: break;
    }
    const auto last = manager.Get_Last_Update();
    return {.text = last ? last->to_string(Shared::time_Format()) : word("txt_Refresh_No_Date"), .can_refresh = true};
}

} // namespace

void GH_Sincr_QOD::Start() {
    txt_Update_Mode.set_text(Shared::User_Conf.automatic_Update ? "AUTO" : "MANUAL");
    connect(&Data_Sync_Manager::Instance(), &Data_Sync_Manager::state_changed, this, &GH_Sincr_QOD::Check_Update_State);
    Check_Update_State();
}

void GH_Sincr_QOD::Check_Update_State() {
    const Refresh_State state = refresh_state();
    txt_Last_Update.set_text(state.text);
    txt_Last_Update.set_colour(state.red ? Theme::accent : Theme::ink);
    Btn_Manual_Update.set_enabled(state.can_refresh);
    Btn_Manual_Update.set_symbol(state.can_refresh ? "update" : "update_disabled");
    // No signal tells when the dates of the first download are set.
    next_check_.start(std::chrono::seconds(1), [this] { Check_Update_State(); });
}

void GH_Sincr_QOD::Btn_Manual_Update_OnClick() {
    // A started refresh needs no message. One that did not start is told as a connection error if
    // the manager was free, and as an update in progress if it was not.
    const auto [started, was_free] = Data_Sync_Manager::Instance().Manual_Sync();
    if (started)
        return;
    Pop_Up_Handler::Create(word(was_free ? "txt_Connection_Error_Title" : "txt_Update_InProgress_Error_Title"),
                           word(was_free ? "txt_Info_Error" : "txt_Info_Error_Update"), {}, word("txt_Aceptar_Error"));
}
