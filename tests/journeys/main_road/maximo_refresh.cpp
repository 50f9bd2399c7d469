#include "journeys/main_road/maximo_refresh.h"

#include "core/app_config.h"
#include "modules/pending_jobs/download/data_sync_manager.h"
#include "support/device/event_loop.h"

using namespace std::chrono_literals;
using nlohmann::json;

namespace Maximo_Refresh {
namespace {

/// The job on which the office writes its note, on the turbine of her work, so that her list shows it.
const QString noted_job = "Fuga de aceite en el latiguillo de retorno";

/// Her jobs whose priority the office raises: one that her list shows, and two on turbines of her choice that it does
/// not.
const QString shown_raised_job = "Escobillas de fase cerca del límite de desgaste";
const QStringList raised_jobs{shown_raised_job, "Partículas metálicas en el filtro de aceite",
                              "Aceite de la multiplicadora fuera de tolerancia"};

/// Of this process's road, which a run in another process does not have: there the office has written already.
Test_Backend* office = nullptr;

std::map<QString, json> before_the_office;

/// The device's moment of her last tap on the refresh, in this run of the application.
std::optional<Date_Time> tapped_at;

/// Her list and the job have shown her what the office changed.
bool seen = false;

/// Once: a run in another process finds the change made.
void change(Test_Backend& backend, const QString& description, const json& members) {
    const json job = backend.row("pending_jobs", "description", description);
    json before = json::object();
    bool changed = true;
    for (const auto& [member, value] : members.items()) {
        before[member] = job.value(member, json());
        changed = changed && job.value(member, json()) == value;
    }
    if (changed)
        return;
    before["changedate"] = job["changedate"];
    before["rowstamp"] = job["rowstamp"];
    before_the_office[job["ticketid"].get<QString>()] = before;
    backend.change("pending_jobs", job["ticketid"], members);
}

/// A refresh that began once she had tapped has ended.
bool has_refreshed() {
    const auto last = Data_Sync_Manager::Instance().Get_Last_Update();
    return tapped_at && last && *last > *tapped_at &&
           Data_Sync_Manager::Instance().Get_Download_State() != Data_Sync_Manager::Workorder_Download_Phase::Updating;
}

void refresh(Journey& app) {
    if (office) {
        for (const QString& job : raised_jobs)
            change(*office, job, {{"reportedpriority", office_priority}});
        const auto details =
            office->row("pending_jobs", "description", noted_job)["description_longdescription"].get<QString>();
        if (!details.contains(office_note))
            change(*office, noted_job, {{"description_longdescription", details + ' ' + office_note}});
        office = nullptr;
    }
    // Disabled while a refresh of its own is under way, or the first download has not set its dates.
    if (app.is_enabled("Btn_Manual_Update")) {
        tapped_at = Date_Time::now_utc();
        app.tap("Btn_Manual_Update");
    }
    // She stays on the settings while it is under way: Maximo answers in its own time.
    for (int second = 0; second < 60 && !eventually([&] { return app.draw(), has_refreshed(); }, 1s); ++second)
        app.advance(1s);
}

/// What the settings tell her of the refreshes that have ended: the moment of the last, which may be the same minute as
/// the one before. One still under way, as when a full disk keeps its pages from being stored, has shown her nothing
/// new: she goes on to make room, and taps again.
QString shown(Journey&) {
    const auto last = Data_Sync_Manager::Instance().Get_Last_Update();
    return last ? last->to_string("yyyy-MM-dd HH:mm:ss.zzz") : QString("never");
}

/// In her list, the priority that the office gave; in the job of the leak, its note. Her list may be longer than the
/// screen, as when a job that she raised today waits at its top to be sent: she scrolls through it.
void look_at_her_jobs(Journey& app) {
    seen = false;
    if (!app.page().finds_text(shown_raised_job) || !app.page().finds_text(noted_job))
        return app.advance(5s);
    const bool shown = app.page().with_text(shown_raised_job).read("txt_priority") == office_priority;
    app.tap_text(noted_job);
    app.wait_for_scene(App_Config::Pending_Job_OT);
    seen = shown && app.read("IF_Details").contains(office_note);
    app.tap("btn_Cerrar");
    app.wait_for_scene(App_Config::Pending_Jobs_List);
    // What is on its way may yet come: she looks again a moment later.
    if (!seen)
        app.advance(5s);
}

} // namespace

std::vector<Safety_Round::Task> tasks() {
    return {{.name = "refresh Maximo's jobs",
             .perform = refresh,
             .is_stored = has_refreshed,
             .scene = App_Config::Configuracion,
             .way = {"btn_Configuration"},
             .look = shown,
             .needs_signal = true},
            {.name = "see what the office changed in her jobs",
             .perform = look_at_her_jobs,
             .is_stored = [] { return seen; },
             .scene = App_Config::Pending_Jobs_List,
             .way = {"btn_CheckList", "btn_PendingJob"},
             .look = [](Journey&) { return QString(seen ? "seen" : "not seen"); }}};
}

std::map<QString, json> changed_jobs() {
    return before_the_office;
}

void prepare(Test_Backend& backend) {
    office = &backend;
    before_the_office.clear();
    tapped_at.reset();
    seen = false;
}

} // namespace Maximo_Refresh
