#pragma once

#include "core/singleton.h"
#include "ui/dialogs/pop_up_handler.h"

/// Shows what befalls the sign-in, over whichever scene is open: its expiry, a refused hand-off, the return to the
/// login.
class Session_Screens : public Singleton<Session_Screens> {
public:
    Session_Screens();

private:
    void Show_Exit();
    void show_refusal();

    Dialog exitPopUp_;
    Dialog refusal_;
};
