/*
 * Carries out the start of a run as one routine: pending migrations, first installation and
 * language, then Firebase and the launcher's intent. The login opens only if Init_Intent returns
 * true.
 */
#include "screens/login/start/sh_start.h"

#include "core/app_config.h"
#include "core/log.h"
#include "core/modules.h"
#include "core/words.h"
#include "net/analytics/firebase_manager.h"
#include "net/start_up/intentreceiver.h"
#include "net/start_up/migrations.h"
#include "net/start_up/start_up.h"
#include "platform/device.h"
#include "screens/login/start/session_screens.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/scenes/navigation.h"

namespace {

// Makes a migration that reports through a callback something a routine can co_await. The
// resumption is posted to the routine's context instead of running inside the migration's own
// callback.
Pause completion_of(const Layout_Migration& migration) {
    return {.arm = [&migration](const Routine::Suspension& routine) {
        migration.run(owned(routine.context, [routine] { post(routine.context, routine.resume); }));
    }};
}

} // namespace

void SH_Start::Start() {
    // Created first, so that its connections to Session exist before the hand-off is read.
    Session_Screens::Instance();
    start_up();
}

Routine SH_Start::start_up() {
    try {
        for (const Layout_Migration& migration : Modules::all<Layout_Migration>()) {
            if (migration.needed())
                co_await completion_of(migration);
        }
        Start_Up::Check_First_Installation();
        Start_Up::restore_language();
    } catch (const std::exception& error) {
        report_error(error.what());
        Pop_Up_Handler::Create("ERROR", word("txt_Start_Failed"), {}, word("txt_Aceptar"),
                               [] { device().lifecycle().quit(); });
        // Nothing after a failed step may run on half-prepared data, so the login never opens and
        // the pop-up's button quits the app.
        co_return;
    }

    Firebase_Manager::Initialize_Firebase();
    if (IntentReceiver::Init_Intent())
        Navigation::To_Next_Scene_Whitout_Tracking(App_Config::Login);
}
