/*
 * Holds the login record in memory, backed by a file. Changes made through the shared pointer, or
 * by `hold_User`, reach the file only with `Save_User`.
 */
#include "net/users/dao_user_auth.h"

#include "core/app_config.h"
#include "net/users/binary_file_manager.h"
#include "net/users/data_owner.h"

std::shared_ptr<DO_User_Auth> DAO_User_Auth::User() {
    if (!user_) {
        if (const auto stored = Binary_File_Manager::File_To_Object<DO_User_Auth>(App_Config::User_File))
            hold_User(*stored);
    }
    return user_;
}

void DAO_User_Auth::set_User(const DO_User_Auth& user) {
    hold_User(user);
    Save_User();
}

void DAO_User_Auth::hold_User(const DO_User_Auth& user) {
    user_ = std::make_shared<DO_User_Auth>(user);
}

void DAO_User_Auth::Save_User() {
    if (!user_)
        return;
    Binary_File_Manager::Object_To_File(*user_, App_Config::User_File);
    // Comes after the write: if that throws, the remembered owner is still there.
    Data_Owner::forget();
}

QString DAO_User_Auth::alias() {
    const auto user = Instance().User();
    return user ? user->AliasUsuario : QString();
}
