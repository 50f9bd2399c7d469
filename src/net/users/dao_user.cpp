/*
 * Keeps the person record in memory, loads it from its file on first use and writes the file
 * whenever the record is replaced.
 */
#include "net/users/dao_user.h"

#include "core/app_config.h"
#include "net/users/binary_file_manager.h"

std::shared_ptr<DO_User> DAO_User::User_Qod() {
    // A missing file is not remembered: while there is no record, each call looks for the file
    // again.
    if (!person_) {
        if (const auto stored = Binary_File_Manager::File_To_Object<DO_User>(App_Config::User_File_Qod))
            person_ = std::make_shared<DO_User>(*stored);
    }
    return person_;
}

void DAO_User::set_User_Qod(const DO_User& person) {
    person_ = std::make_shared<DO_User>(person);
    Binary_File_Manager::Object_To_File(*person_, App_Config::User_File_Qod);
}

QString DAO_User::personid() {
    const auto person = Instance().User_Qod();
    return person ? person->personid : QString();
}

QString DAO_User::timezone() {
    const auto person = Instance().User_Qod();
    return person ? person->timezone : QString();
}
