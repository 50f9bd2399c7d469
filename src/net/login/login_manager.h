#pragma once

#include "core/routine.h"
#include "core/singleton.h"
#include "net/login/login_error.h"
#include "net/login/login_steps.h"

struct DO_User_Auth;

/// Carries a login through: the login request, a reset of the data when the user or their profile has changed, and
/// the request for their Maximo person. It ends in `signed_in` or `failed`; in neither when the sign-in has expired.
class Login_Manager : public Singleton<Login_Manager> {
    Q_OBJECT

public:
    Login_Manager();

    void Request_Login(const QString& upn);

    /// The end of every successful login, online or offline: unsent work goes out again.
    void Login_Finished();
    void fail(const Login_Error& error);
    /// Storage that fails, when it is full say, must not leave the user waiting.
    void or_fail(const std::function<void()>& step);

signals:
    /// The databases are about to be emptied.
    void resetting(bool keeps_unsent_work);
    void signed_in(After_Login next);
    void failed(const Login_Error& error);

private:
    void Login_OK(const QByteArray& answer, const QString& upn);
    void change_user(const DO_User_Auth& previous, const DO_User_Auth& user);
    void admit(DO_User_Auth user);
    Routine Continue_Login(bool keeps_unsent_work);
    void Request_Login_QOD(const DO_User_Auth& user);
};
