/*
 * Runs the header that scenes share: the return and exit buttons, the user's name, the connection,
 * the text on what the scene is about and the cloud that tells of waiting transfers. Start sets
 * all of it from the current scene and then subscribes to the connection and to the outbox.
 * Signals of the outbox go through a delayed refresh, while the menu calls the painting methods
 * directly.
 */
#include "screens/shell/header/gh_ruta.h"

#include "core/shared.h"
#include "core/words.h"
#include "modules/assets/queries/dao_listable.h"
#include "modules/checklists/open_checklist.h"
#include "net/unsent/unsent_work.h"
#include "net/users/dao_user_auth.h"
#include "platform/device.h"
#include "screens/shell/waiting_work.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/filters/structure_filter.h"
#include "ui/scenes/navigation.h"
#include "ui/theme/markup.h"

void GH_Ruta::Start() {
    const QString scene = Navigation::Get_Actual_Scene();
    btn_Return.set_visible(scene != App_Config::BV_Home);
    // Home and the job editor offer the exit; the editor shows both buttons.
    btn_Exit.set_visible(scene == App_Config::BV_Home || scene == App_Config::Pending_Job_OT);
    img_Cloud_Warning.set_enabled(Waiting_Work::can_open_transfers());
    if (const auto user = DAO_User_Auth::Instance().User())
        Nombre_de_Usuario.set_text(user->NombreUsuario);
    ConnectionManager::Instance().Register_Connection_Observer(this);
    // Whatever changes what waits: an answer, or work stored, given up, discarded or removed.
    connect(&Send_Reports::Instance(), &Send_Reports::sent, this, &GH_Ruta::refresh_cloud_soon);
    connect(&Send_Reports::Instance(), &Send_Reports::failed, this, &GH_Ruta::refresh_cloud_soon);
    connect(&Send_Reports::Instance(), &Send_Reports::waiting_changed, this, &GH_Ruta::refresh_cloud_soon);

    if (scene == App_Config::CLD_Campos)
        show_open_checklist();
    Show_pnl_download_Alert();
    Verify_Img_Alert_In_Progress();
}

void GH_Ruta::show_open_checklist() {
    if (const auto& checklist = Shared::CLD_Answer_Header)
        show_context(DAO_Listable::name_of(Structure_Level::deployment, checklist->Deployment_id),
                     DAO_Listable::name_of(Structure_Level::machine, checklist->Machine_id),
                     {checklist->Checklist_type_description, checklist->Checklist_type_version});
}

// Blank texts are dropped before the join, so no arrow is left dangling: a place "A", subjects ""
// and "B" give A, one arrow, B. Each text passes through Markup::literal on its own, and the arrow
// is added afterwards as real markup.
QString context_markup(const QString& place, const QStringList& subjects) {
    QStringList known;
    for (const QString& text : QStringList(place) + subjects) {
        if (!text.trimmed().isEmpty())
            known << Markup::literal(text);
    }
    return known.join("<color=red> --> </color>");
}

void GH_Ruta::show_context(const QString& wind_farm, const QString& turbine, const QStringList& subjects) {
    // Trimming removes the blank that remains when one of the two names is empty; with both empty
    // the place is skipped altogether.
    txt_Checklist_Deployment_Machine.set_markup(context_markup((wind_farm + ' ' + turbine).trimmed(), subjects));
    txt_Checklist_Deployment_Machine.show();
}

void GH_Ruta::Show_pnl_download_Alert() {
    const bool to_download = Waiting_Work::Check_Pending_Downloads() > 0;
    const bool to_send = Waiting_Work::Is_Pending_Anything();
    // With nothing waiting the old text stays in the label, which is hidden below.
    if (to_download)
        txt_Download_Alert.set_text(word(to_send ? "txt_Download_Sending_Alert" : "txt_Download_Alert"));
    else if (to_send)
        txt_Download_Alert.set_text(word("txt_Sending_Alert"));
    txt_Download_Alert.set_visible(to_download || to_send);
    img_Cloud_Warning.set_colour(Waiting_Work::colour(to_download || to_send));
    // Sending wins over downloading: with both waiting the symbol is the upload, although the text
    // names both.
    img_Cloud_Warning.set_symbol(to_send ? "cloud_upload" : to_download ? "cloud_download" : "cloud_done");
}

// A running routine will read the state after its pause, so changes that arrive meanwhile need no
// routine of their own. Ten signals within the second lead to one repaint.
void GH_Ruta::refresh_cloud_soon() {
    if (!cloud_refresh_.is_running())
        cloud_refresh_ = refresh_cloud_after_pause();
}

Routine GH_Ruta::refresh_cloud_after_pause() {
    co_await wait(std::chrono::seconds(1));
    Show_pnl_download_Alert();
}

void GH_Ruta::Verify_Img_Alert_In_Progress() {
    img_Alert_In_Progress.set_visible(Waiting_Work::has_operation_in_progress());
}

void GH_Ruta::On_Connection_Changed(bool connected, const QString&) {
    img_Conexion.set_symbol(connected ? "wifi" : "wifi_off");
    img_Conexion.set_text(word(connected ? "txt_Header_Online" : "txt_Header_Offline"));
}

void GH_Ruta::Btn_Return_OnClick() {
    // The scene's own action replaces the default entirely, so it must navigate and clear the
    // filter itself if that is wanted.
    if (return_action_) {
        return_action_();
    } else if (Navigation::Get_Actual_Scene() != App_Config::BV_Home) {
        Navigation::To_Specific_Scene(App_Config::BV_Home);
        Structure_Filter::clear();
    }
}

void GH_Ruta::btn_OnClick_Cloud() {
    Waiting_Work::open_transfers();
}

void GH_Ruta::Btn_InProgress_OC_OnClick() {
    Navigation::To_Next_Scene(App_Config::OC_Menu);
    Shared::from_Pnl_Ruta = true;
    Structure_Filter::clear();
}

void GH_Ruta::Close() {
    // Quitting happens only in the dialog's callback; this method returns without closing
    // anything.
    Pop_Up_Handler::Create_Yes_No(word("txt_Aviso"), word("txt_Are_U_Sure"), [] { device().lifecycle().quit(); });
}
