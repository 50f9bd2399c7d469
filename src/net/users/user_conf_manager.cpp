/*
 * Loads and saves the refresh setting, keeping the live copy and the file in step.
 */
#include "net/users/user_conf_manager.h"

#include "core/app_config.h"
#include "net/users/binary_file_manager.h"

namespace User_Conf_Manager {

bool Load_Conf() {
    const auto stored = Binary_File_Manager::File_To_Object<User_Conf_Data>(App_Config::User_Conf_File);
    // The live copy is replaced even when the result is false, which is why `load_or_create` then
    // saves the default.
    Shared::User_Conf = stored.value_or(User_Conf_Data());
    // Minutes of zero or less make a stored setting unusable, even with the refresh switched off.
    return Shared::User_Conf.automatic_Update_Minutes > 0;
}

void Save_User_Conf(bool automatic_update, int minutes) {
    Shared::User_Conf = {automatic_update, minutes};
    Binary_File_Manager::Object_To_File(Shared::User_Conf, App_Config::User_Conf_File);
}

void Create_Default_User_Conf() {
    Save_User_Conf(true, 17);
}

void load_or_create() {
    if (!Load_Conf())
        Create_Default_User_Conf();
}

} // namespace User_Conf_Manager
