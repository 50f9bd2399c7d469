#include "journeys/main_road/alert_task.h"

#include "core/app_config.h"
#include "db/db_access.h"
#include "journeys/main_road/notice_task.h"
#include "journeys/main_road/record_check.h"
#include "modules/notifications/rows/do_kel_notification.h"
#include "net/queue/request_manager.h"
#include "support/device/event_loop.h"
#include "sync/binaries/dao_binary.h"
#include "sync/binaries/data_sync_binary.h"

using namespace std::chrono_literals;

namespace Alert_Task {
namespace {

SQLiteConnection& kel() {
    return database(App_Config::DB_KEL);
}

/// As the device counts it: the content stored and its row saying so. A full disk may refuse the row after the content,
/// and the device then offers the document again.
bool is_downloaded() {
    const QString uid =
        kel().Scalar<QString>("SELECT Document_uid FROM DO_KEL_notification_Document WHERE Communication_uid = "
                              "(SELECT Communication_uid FROM DO_KEL_notification WHERE Description LIKE ?)",
                              alert + '%');
    return !uid.isEmpty() && DAO_Binary::Has_Binary(uid, App_Config::DB_Notification_Binary) &&
           kel().Exists("SELECT 1 FROM DO_KEL_notification_Document WHERE Document_uid = ? AND Repository_Status = ?",
                        uid, int(DO_repository::Repository_Status::DOWNLOADED));
}

/// From the header's transfers: the communications' documents, all of them, until the download ends either way.
void download_the_pdf(Journey& app) {
    app.tap("img_Cloud_Warning");
    app.tap("btn_Notificaciones");
    app.tap("btn_Descargar");
    if (app.is_enabled("btn_Descargar_Seleccion")) {
        app.tap("btn_Descargar_Seleccion");
        const auto has_ended = [&] {
            return app.read("txt_Complete") == "1/1" ||
                   (!Data_Sync_Binary::Instance().is_fetching(DO_repository::Module::NOT) &&
                    Request_Manager::Instance().All_Request_Done());
        };
        app.wait_until(has_ended, "the alert's PDF downloaded, or the download ended without it");
    }
    app.tap("btn_Close");
}

/// The viewer, or what tells her that it cannot open: a dialog, or a toast when the device could not store that she
/// opened it.
void read_the_pdf(Journey& app) {
    const QString toast = app.toast();
    // The device stores that she opened it once it is read, with the clock standing still.
    Record_Check::tapped(opened, app);
    app.with_text(alert).tap("btn_PDF");
    (void)eventually(
        [&] {
            app.draw();
            // The viewer opens at once, and has shown the PDF once it has read it.
            return (app.shows("btn_Close") && !app.shows("pnl_Reading")) || app.shows("accept_Button") ||
                   app.toast() != toast;
        },
        5s);
    if (app.shows("accept_Button")) // not downloaded after all, or damaged: she is told so
        return app.tap("accept_Button");
    if (!app.shows("btn_Close"))
        return;
    // The device stores that she opened it once it is read, over the viewer: a toast says so when it cannot.
    app.draw();
    if (app.read("txt_Title").startsWith(alert) && app.toast() == toast)
        read_here = true;
    app.tap("btn_Close");
}

} // namespace

std::vector<Safety_Round::Task> tasks() {
    return {
        {.name = "download the alert's PDF",
         .perform = download_the_pdf,
         .is_stored = is_downloaded,
         .scene = App_Config::Notificaciones,
         .way = {"btn_Notification"},
         .look = [](Journey&) { return QString(is_downloaded() ? "downloaded" : "not downloaded"); },
         .needs_signal = true},
        {.name = "read the alert's PDF",
         .perform = read_the_pdf,
         .is_stored = [] { return Notice_Task::has_come_to(alert, int(Notification_Status::document_opened)); },
         .scene = App_Config::Notificaciones,
         .way = {"btn_Notification"},
         .look = [](Journey&) { return QString(read_here ? "read" : "unread"); },
         .needs_signal = true},
    };
}

void prepare() {
    read_here = false;
}

} // namespace Alert_Task
