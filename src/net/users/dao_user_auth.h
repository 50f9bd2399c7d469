#pragma once

#include "core/singleton.h"
#include "net/users/do_user_auth.h"

/// The login record of the device's user, read from its file when first needed.
class DAO_User_Auth : public Singleton<DAO_User_Auth> {
public:
    /// Null while nobody has logged in on this device.
    std::shared_ptr<DO_User_Auth> User();
    /// Replaces the record and its file.
    void set_User(const DO_User_Auth& user);
    /// Replaces the record for this run only, until `Save_User`.
    void hold_User(const DO_User_Auth& user);
    void Save_User();

    /// The user's `AliasUsuario`; null while there is no user.
    static QString alias();

private:
    std::shared_ptr<DO_User_Auth> user_;
};
