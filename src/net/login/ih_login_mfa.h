#pragma once

#include "core/singleton.h"

/// Starts a login: with the back end when there is a connection, against the stored user when there is none. Either
/// way it ends in a signal of `Login_Manager`.
class IH_Login_MFA : public Singleton<IH_Login_MFA> {
    Q_OBJECT

public:
    /// The launcher's user, or else the stored one.
    static QString user_to_log_in();
    /// The launcher has handed over someone other than the user whose work the device holds.
    static bool launcher_user_differs();

    void Login(const QString& upn);

    // The two ways on from the developer panel.
    void Continue_Login_PRE_Actual_User(const QString& upn);
    void Continue_Login_PRE_Swap_User(const QString& upn);

signals:
    /// Outside production an online login stops here, so that a tester may choose who logs in.
    void developer_choice_due(const QString& upn);
};
