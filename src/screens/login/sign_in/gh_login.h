#pragma once

#include "modules/assets/sites/ih_show_sites.h"
#include "net/login/login_error.h"
#include "net/login/login_steps.h"
#include "screens/login/sign_in/gh_registration.h"

/// The login scene. Once the device is registered it logs in the launcher's user, and shows how far that has come, up
/// to the choice of sites and the start of the download.
class GH_Login : public Handler, public In_Scene<GH_Login> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created with its scene")

public:
    GH_Login();

    CONTROL(GH_Registration, registration)
    CONTROL(Panel, pnl_Login, Control::hidden)
    CONTROL(Label, txt_Title) ///< with a symbol once there is nothing more to wait for
    CONTROL(Label, txt_User)
    CONTROL(Panel, pnl_Upn, Control::hidden)
    CONTROL(Input, IF_Upn)
    CONTROL(Button, btn_Login)
    CONTROL(Label, lbl_Version)

    /// Logs in the name typed by hand, where there is no launcher.
    Q_INVOKABLE void Btn_Login_Click();

    Q_INVOKABLE void Check_Device_Permission();
    Q_INVOKABLE void Create_PopUp_Nueva_Version();
    Q_INVOKABLE void Create_PopUp_Version_Obsoleta();
    Q_INVOKABLE void Close();

private:
    void Init_Login();
    void ask_to_change_user();
    void begin();
    void log_in(const QString& upn);
    void Login_Finished(After_Login next);
    void Login_ERROR(const Login_Error& error);
    void Choose_Sites(const Locations& locations, bool previous_downloaded);
    void show_sites_failure(IH_Show_Sites::Failure failure);
    void show_status(const QString& text, const QString& symbol = {});
};
