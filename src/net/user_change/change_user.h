#pragma once

#include "core/routine.h"
#include "core/singleton.h"

/// Reads the hand-off again whenever the application is resumed, and returns to the login if it brings another user.
/// The return forgets the request queue, so it starts nothing more and waits a while for what is on its way: an answer
/// never heard leaves the work unsent, and the change of user would send it again to a server that has it already.
class Change_User : public Singleton<Change_User> {
public:
    Change_User();

    static void Init() { Instance(); }

    /// How long the return to the login waits for the answers on their way, at most.
    static constexpr std::chrono::seconds patience{30};

private:
    Routine return_to_login();

    Routine returning_;
};
