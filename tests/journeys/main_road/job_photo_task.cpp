#include "journeys/main_road/job_photo_task.h"

#include "core/app_config.h"
#include "journeys/main_road/conflict_task.h"
#include "journeys/main_road/record_check.h"
#include "modules/pending_jobs/queries/dao_attach.h"
#include "modules/pending_jobs/queries/dao_pending.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/rows/write_rows.h"
#include "net/endpoints.h"
#include "support/backend/test_backend.h"
#include "support/device/event_loop.h"

using namespace std::chrono_literals;

namespace Job_Photo_Task {
namespace {

const QString leak = "Fuga de aceite en el latiguillo de retorno";
const QString photo = "Racor del intercambiador.jpg";

/// What the device holds of the leak's job's documents.
std::vector<DO_Attach_Document> documents_of_the_leak() {
    const auto job = DAO_Pending::Get_Pending_By_Ticketid("1007");
    return job ? DAO_Attach::Get_Local_Document_List(job->Ticketuid, "SR") : std::vector<DO_Attach_Document>{};
}

/// The photo's content, once the device has fetched it.
bool is_fetched() {
    return std::ranges::any_of(documents_of_the_leak(), [](const DO_Attach_Document& document) {
        return document.Filename == photo && DAO_Attach::Get_Local_Document_Binary(document).has_value();
    });
}

/// From the list of the jobs, and back to it.
void look_at_the_photo(Journey& app) {
    app.tap_text(leak);
    app.wait_for_scene(App_Config::Pending_Job_OT);
    app.tap("btn_Doc_Adjuntos");
    if (app.page().with_text(photo).shows("btn_Download")) {
        app.page().with_text(photo).tap("btn_Download");
        // Maximo answers in its own time, whatever the device's clock says.
        const auto has_ended = [&] {
            app.draw();
            return is_fetched() || app.shows("btn_Close_Downloading_Error");
        };
        for (int second = 0; second < 60 && !eventually(has_ended, 1s); ++second)
            app.advance(1s);
        if (app.shows("btn_Close_Downloading_Error"))
            app.tap("btn_Close_Downloading_Error");
    }
    if (is_fetched() && app.page().with_text(photo).shows("btn_Open")) {
        app.page().with_text(photo).tap("btn_Open");
        app.dialog().tap("btn_Close");
    }
    app.tap("btn_Cerrar");
    app.wait_for_scene(App_Config::Pending_Jobs_List);
}

/// The tap that removes it names the link of what it removes, so that a day played in one process after another
/// knows it in each.
const QString removal = "remove the photo linked as ";

QString her_photo() {
    return Conflict_Task::new_name + ".jpg";
}

/// Her renamed photo of the fitting, as Maximo has given it back to the device.
std::optional<DO_Attach_Document> her_photo_on_device() {
    for (const DO_Attach_Document& document : documents_of_the_leak())
        if (document.Filename == her_photo() && !document.Doclinksid.isEmpty())
            return document;
    return std::nullopt;
}

/// Once she has tapped it away: gone from the job on the device, or its removal waiting to go.
bool is_removed() {
    const QString link = removed_link();
    return !link.isEmpty() &&
           (!her_photo_on_device() || write_db().Table<Attach_Write_Data>().Where("Doclinksid = ?", link).Any());
}

/// Her upload of it, still on the device: Maximo may have it already, and not have said so to a device whose disk was
/// full, so the job shows it twice: as Maximo's, which she may remove, and as on its way.
bool is_on_its_way() {
    return write_db()
        .Table<Attach_Write_Data>()
        .Where("Docname = ? AND mode = ? AND conflict IS NULL", her_photo(), int(Server_Config::Write_Mode::Create))
        .Any();
}

void remove_her_photo(Journey& app) {
    app.tap_text(leak);
    app.wait_for_scene(App_Config::Pending_Job_OT);
    app.tap("btn_Doc_Adjuntos");
    // She waits for the upload to settle before she takes away what it sent; while nothing is on its way, only her
    // clock runs.
    for (int second = 0; second < 120 && is_on_its_way(); ++second) {
        (void)eventually([] { return !is_on_its_way() || !Conflict_Task::awaits_maximo(); }, 10s);
        if (is_on_its_way())
            app.advance(1s);
    }
    app.draw();
    const auto held = her_photo_on_device();
    if (held && !is_on_its_way() && app.page().with_text(her_photo()).shows("btn_Row_Trash")) {
        app.page().with_text(her_photo()).tap("btn_Row_Trash");
        Record_Check::tapped(removal + held->Doclinksid, app);
        app.dialog().tap("accept_Button");
        app.draw();
        // Told that it could not be done, as on a full disk, she leaves the question and tries again later.
        if (app.pop_up_count() > 0)
            app.dialog().tap("cancel_Button");
    }
    app.tap("btn_Cerrar");
    app.wait_for_scene(App_Config::Pending_Jobs_List);
}

} // namespace

Safety_Round::Task removal_task() {
    return {.name = "remove her photo of the fitting",
            .perform = remove_her_photo,
            // Her photo may never have become Maximo's, as when a fault made it go otherwise: there is nothing to
            // remove then, once no upload of it is on its way.
            .is_stored = [] { return is_removed() || (!her_photo_on_device() && !is_on_its_way()); },
            .scene = App_Config::Pending_Jobs_List,
            .way = {"btn_CheckList", "btn_PendingJob"},
            .look = [](Journey&) { return QString(is_removed() ? "removed" : "attached"); },
            .needs_signal = true};
}

QString removed_link() {
    const QStringList removed = Record_Check::tapped_after(removal);
    return removed.isEmpty() ? QString() : removed.front();
}

QStringList unexpected(Test_Backend& backend, QStringList refusals) {
    QStringList made;
    for (const Received_Request& removal : backend.requests(Server_Config::ATTACH_DELETE)) {
        const QString link = QString::fromStdString(removal.json().value("doclinksid", std::string()));
        if (removal.applied)
            made << link;
        else if (made.contains(link) && removal.refusal.contains("BMXAA8251E"))
            refusals.removeOne(removal.path + ": " + removal.refusal);
    }
    return refusals;
}

Safety_Round::Task task() {
    return {.name = "look at the fitting's earlier photo",
            .perform = look_at_the_photo,
            .is_stored = is_fetched,
            .scene = App_Config::Pending_Jobs_List,
            .way = {"btn_CheckList", "btn_PendingJob"},
            .look = [](Journey&) { return QString(is_fetched() ? "fetched" : "not fetched"); },
            .needs_signal = true};
}

} // namespace Job_Photo_Task
