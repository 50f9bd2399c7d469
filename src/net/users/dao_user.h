#pragma once

#include "core/singleton.h"
#include "net/users/do_user.h"

/// The Maximo person of the device's user, read from its file when first needed.
class DAO_User : public Singleton<DAO_User> {
public:
    /// Null until an online login has brought it.
    std::shared_ptr<DO_User> User_Qod();
    /// Replaces the record and its file.
    void set_User_Qod(const DO_User& person);

    /// Members of the record; null while there is none.
    static QString personid();
    static QString timezone();

private:
    std::shared_ptr<DO_User> person_;
};
