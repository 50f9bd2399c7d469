/*
 * Leads the user through signing in and shows each stage as a status. Registration leads to
 * Init_Login(), which settles a change of user and then takes the name from the launcher or from
 * the input panel. The login itself runs in singletons, and their signals, connected in the
 * constructor, bring control back here with success, an error or a choice of sites. Most failures
 * end in a dialog whose button calls leave().
 */
#include "screens/login/sign_in/gh_login.h"

#include "core/modules.h"
#include "core/shared.h"
#include "core/words.h"
#include "net/login/ih_login_mfa.h"
#include "net/login/login_manager.h"
#include "net/login/session.h"
#include "net/login/tools_mfa.h"
#include "net/security_config.h"
#include "net/server_config.h"
#include "net/user_change/change_user.h"
#include "net/user_change/ih_user_change.h"
#include "net/users/dao_user_auth.h"
#include "net/users/data_owner.h"
#include "screens/login/sign_in/ih_login_pre.h"
#include "screens/login/sites/ih_location_selection.h"
#include "screens/login/user_change/gh_user_change.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/scenes/navigation.h"

#include <QDesktopServices>

namespace {

/// Without a launcher to return to, the login starts over.
void leave() {
    if (App_Config::NO_SUITE())
        Navigation::Reload_Scene();
    else
        Tools_MFA::Reset_To_Suite(false);
}

void open_store() {
    // The market scheme is handled by the store app on Android, which opens at the launcher's
    // page.
    QDesktopServices::openUrl(QUrl("market://details?id=" + Server_Config::settings().launcher_package));
}

// Opens the store on accept but leaves it to the caller whether the dialog also closes.
Dialog offer_update(const QString& message) {
    const Dialog dialog =
        Pop_Up_Handler::Create(word("txt_Nueva_Version_App_Titulo"), message, "", word("txt_Accept"), open_store);
    dialog->mark_as(Dialog_Mark::information);
    return dialog;
}

QString explanation_of(IH_Show_Sites::Failure failure) {
    switch (failure) {
    case IH_Show_Sites::Failure::no_machines: return word("txt_Sites_None_Permitted");
    case IH_Show_Sites::Failure::unreadable_answer: return word("txt_Sites_Not_Confirmed");
    // Leaves the switch for the general text below, which a value outside the enum would get as
    // well.
    case IH_Show_Sites::Failure::not_cleaned: break;
    }
    return word("txt_Sites_Not_Cleaned");
}

} // namespace

GH_Login::GH_Login() {
    Session::Instance().login_scene = this;
    Change_User::Init();
    // With no stored user the device counts as newly installed. The flag is set here but not
    // cleared.
    if (!DAO_User_Auth::Instance().User())
        Shared::is_First_Instalation = true;
    lbl_Version.set_text(App_Config::Version);

    connect(&registration, &GH_Registration::registered, this, &GH_Login::Init_Login);
    connect(&IH_Login_MFA::Instance(), &IH_Login_MFA::developer_choice_due, this, &IH_Login_PRE::Load_Login_PRE);
    connect(&IH_User_Change::Instance(), &IH_User_Change::started, this, &GH_User_Change::Init_User_Change);

    const Login_Manager* login = &Login_Manager::Instance();
    connect(login, &Login_Manager::signed_in, this, &GH_Login::Login_Finished);
    connect(login, &Login_Manager::failed, this, &GH_Login::Login_ERROR);
    // The wording depends on whether the reset keeps work that has not been sent yet.
    connect(login, &Login_Manager::resetting, this, [this](bool keeps_unsent_work) {
        show_status(word(keeps_unsent_work ? "txt_Datos_Estructura" : "txt_Borrando_Datos"));
    });

    connect(&IH_Show_Sites::Instance(), &IH_Show_Sites::choice_due, this, &GH_Login::Choose_Sites);
    connect(&IH_Show_Sites::Instance(), &IH_Show_Sites::failed, this, &GH_Login::show_sites_failure);
}

// A launcher user who differs from the stored one has to be confirmed before the login begins.
void GH_Login::Init_Login() {
    if (IH_Login_MFA::launcher_user_differs())
        ask_to_change_user();
    else
        begin();
}

void GH_Login::ask_to_change_user() {
    const QString message =
        word("txt_Cambio_Usuario") + " " + Data_Owner::find()->AliasUsuario + "\n\n" + word("txt_Cambio_Usuario_Off_2");
    // Accepting goes on with the login; refusing leaves it.
    Pop_Up_Handler::Create_Yes_No(word("txt_Titulo_Aviso"), message, [this] { begin(); }, leave);
}

// Without the launcher the name has to be typed, and Btn_Login_Click() continues from there; with
// it, the login starts at once.
void GH_Login::begin() {
    if (App_Config::NO_SUITE())
        pnl_Upn.show();
    else
        log_in(IH_Login_MFA::user_to_log_in());
}

void GH_Login::Btn_Login_Click() {
    // The first tap hides the panel, so a second one finds it hidden and cannot start another
    // login.
    if (!pnl_Upn.visible())
        return;
    pnl_Upn.hide();
    log_in(IF_Upn.text());
}

void GH_Login::log_in(const QString& upn) {
    txt_User.set_text(upn);
    // Shown before Login() is called, so that it cannot overwrite a status set by one of its
    // signals.
    show_status(word("txt_Signing_In"));
    IH_Login_MFA::Instance().Login(upn);
}

void GH_Login::Login_Finished(After_Login next) {
    txt_User.set_text(DAO_User_Auth::Instance().User()->NombreUsuario);
    show_status(word(next == After_Login::site_selection ? "txt_Sites_Fetching" : "txt_Preparing_Download"));
    // The next step is looked up among the registered modules, which keeps this scene independent
    // of what follows. If none is registered for it, nothing is started here.
    if (const auto* continuation = Modules::find(&Login_Continuation::step, next))
        continuation->start();
}

void GH_Login::Login_ERROR(const Login_Error& error) {
    show_status(word("txt_Login_Failed"), "error_outline");
    QString message = error.message();
    // The hint about returning to the launcher is added when there is one, in line with what
    // leave() will do.
    if (!App_Config::NO_SUITE())
        message += "\n\n" + word("txt_reset_to_suite");
    Pop_Up_Handler::Create_Returned_Suite_App("ERROR", message, leave);
}

void GH_Login::Choose_Sites(const Locations& locations, bool previous_downloaded) {
    show_status(word("txt_Signed_In"), "check_circle");
    // Called once the user has chosen. The list is received by value and can therefore be moved on
    // without a copy.
    const auto send = [this](Locations chosen, bool change_Locations) {
        show_status(word("txt_Preparing_Download"));
        IH_Show_Sites::Instance().Set_Sites_Filter(std::move(chosen), change_Locations);
    };
    // Takes both outcomes: `send` continues with the choice, and `leave` abandons the login.
    IH_Location_Selection::Load_Locations_List(locations, send, leave, previous_downloaded);
}

void GH_Login::show_sites_failure(IH_Show_Sites::Failure failure) {
    show_status(word("txt_Sites_Failed"), "error_outline");
    Pop_Up_Handler::Create_Aceptar(word("txt_Sites_Failed"), explanation_of(failure), leave)
        ->mark_as(Dialog_Mark::error);
}

// Shows the panel each time, so a caller need not know whether it is already visible.
void GH_Login::show_status(const QString& text, const QString& symbol) {
    txt_Title.set_text(text);
    txt_Title.set_symbol(symbol);
    pnl_Login.show();
}

void GH_Login::Check_Device_Permission() {
    // The error object is built for its text alone, so the warning reads the same as a login
    // refused for this reason. The method itself stops nothing.
    if (!Security_Config::Instance().enabled())
        Pop_Up_Handler::Create_Aceptar(word("txt_Aviso"), Login_Error{Login_Error::Device_Unauthorized}.message())
            ->mark_as(Dialog_Mark::error);
}

void GH_Login::Create_PopUp_Nueva_Version() {
    const Dialog dialog = offer_update(word("txt_Nueva_Version_App"));
    // The update is optional, so accepting also closes the dialog and the user can carry on.
    connect(&dialog->accept_Button, &Button::clicked, dialog, &Handler::Destroy);
}

void GH_Login::Create_PopUp_Version_Obsoleta() {
    // No close is connected here, unlike for an optional update, so this method adds no way past
    // the dialog.
    offer_update(word("txt_Version_App_Obsoleta"));
}

void GH_Login::Close() {
    // Ends the whole application, not just this scene.
    device().lifecycle().quit();
}
