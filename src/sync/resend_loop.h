#pragma once

#include "core/singleton.h"
#include "platform/clock.h"

/// Once a minute, gives unsent work another chance: it releases the requests that wait for one long since answered or,
/// when the queue is idle, has the modules queue whatever they still hold. It ends with the return to the login.
class Resend_Loop : public Singleton<Resend_Loop> {
public:
    /// There is only one loop: starting it again starts its minute again.
    void Start_Sync_Pending_Send();

private:
    static void resend();

    Alarm next_turn_;
};
