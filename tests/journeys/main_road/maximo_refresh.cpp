#include "journeys/main_road/maximo_refresh.h"

#include "core/app_config.h"
#include "modules/pending_jobs/download/data_sync_manager.h"

using nlohmann::json;

namespace Maximo_Refresh {
namespace {

const QString filter_job = "Partículas metálicas en el filtro de aceite";

/// Of this process's road, which a run in another process does not have: there the office has written already.
Test_Backend* office = nullptr;

/// In this run of the application: she has started one.
bool started = false;

void refresh(Journey& app) {
    if (office) {
        const json job = office->row("pending_jobs", "description", filter_job);
        office->change(
            "pending_jobs", job["ticketid"],
            {{"description_longdescription", job["description_longdescription"].get<QString>() + ' ' + office_note}});
        office = nullptr;
    }
    // Disabled while a refresh of its own is under way, or the first download has not set its dates.
    if (!app.is_enabled("Btn_Manual_Update"))
        return;
    app.tap("Btn_Manual_Update");
    started = true;
}

/// What the settings show of the refresh: under way, or the moment that the last ended, which may be the same minute
/// as the one before.
QString shown(Journey& app) {
    const auto last = Data_Sync_Manager::Instance().Get_Last_Update();
    return app.read("txt_Last_Update") + ' ' + (last ? last->to_string("yyyy-MM-dd HH:mm:ss.zzz") : QString());
}

} // namespace

Safety_Round::Task task() {
    return {.name = "refresh Maximo's jobs",
            .perform = refresh,
            .is_stored = [] { return started; },
            .scene = App_Config::Configuracion,
            .way = {"btn_Configuration"},
            .look = shown,
            .needs_signal = true};
}

void prepare(Test_Backend& backend) {
    office = &backend;
    started = false;
}

} // namespace Maximo_Refresh
