#pragma once

#include "core/singleton.h"

/// Reads the hand-off again whenever the application is resumed, and returns to the login if it brings another user.
class Change_User : public Singleton<Change_User> {
public:
    Change_User();

    static void Init() { Instance(); }
};
