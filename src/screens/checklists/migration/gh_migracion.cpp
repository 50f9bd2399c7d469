/*
 * Shows a panel while the stored answers are rebuilt, then closes it and calls the callback it was
 * opened with.
 */
#include "screens/checklists/migration/gh_migracion.h"

#include "core/app_config.h"
#include "core/words.h"
#include "db/sqlite/sqlite_error.h"
#include "modules/checklists/queries/answer_row_migration.h"
#include "ui/dialogs/pop_up_handler.h"

using namespace std::chrono_literals;

namespace {

/// The database has logged the reason of a failure.
bool rebuild_table() try {
    // Turns a database error into a return value, so migrate() still reaches its end; other
    // exceptions pass through.
    Answer_Row_Migration::run();
    return true;
} catch (const SQLite_Error&) {
    return false;
}

} // namespace

void GH_Migracion::Open_PopUp_Migracion(std::function<void()> done) {
    Pop_Up_Handler::open<GH_Migracion>(path)->done_ = std::move(done);
}

void GH_Migracion::Start() {
    txt_Actualizacion_APP.set_text(word("txt_Actualizacion_APP") + ' ' + App_Config::Version);
    txt_Message.set_text(word("txt_Migr_oc"));
    txt_Progress.set_text("0 %");
    migrate();
}

Routine GH_Migracion::migrate() {
    // run() is a plain call that does not yield, so the panel needs this pause to be drawn first.
    co_await wait(1s);
    // After a failure the label stays at "0 %".
    if (rebuild_table())
        txt_Progress.set_text("100 %");
    co_await wait(1s);
    Destroy();
    done_();
}
