/*
 * Tells whose work the databases hold: the login record answers while there is one, and otherwise
 * a small file with two names, written before that record is deleted and removed once another is
 * saved.
 */
#include "net/users/data_owner.h"

#include "net/users/binary_file_manager.h"
#include "net/users/dao_user_auth.h"

namespace {

constexpr char owner_file[] = "data_owner.gd";

} // namespace

std::shared_ptr<DO_User_Auth> Data_Owner::find() {
    if (auto stored = DAO_User_Auth::Instance().User())
        return stored;
    const auto forgotten = Binary_File_Manager::File_To_Object<DO_User_Auth>(owner_file);
    return forgotten ? std::make_shared<DO_User_Auth>(*forgotten) : nullptr;
}

void Data_Owner::remember() {
    // From the file: a record that had been loaded would outlive its deletion.
    const auto stored = Binary_File_Manager::File_To_Object<DO_User_Auth>(App_Config::User_File);
    // With no login record, an owner file from an earlier call is left as it is.
    if (!stored)
        return;
    DO_User_Auth names;
    names.AliasUsuario = stored->AliasUsuario;
    names.Upn = stored->Upn;
    Binary_File_Manager::Object_To_File(names, owner_file);
}

void Data_Owner::forget() {
    Binary_File_Manager::remove_file(owner_file);
}
