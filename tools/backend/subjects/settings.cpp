// What the server sets for the application: page sizes, limits and log switches.

#include "backend/api/download.h"
#include "backend/api/subject.h"

namespace {

// Serves three tables of settings and fills them. The page sizes are worked out from the other
// subjects: populate goes through the registered downloads and measures the table behind each. It
// therefore has to run when those tables have their rows, as a size is not worked out again later.
void serve(Api& api) {
    api.table("page_sizes", "ws");
    api.table("log_switches", "module");
    api.table("config", "key");
    // Not paged, which also keeps this download out of the list of page sizes that it serves.
    serve_download(api,
                   {.path = "kel/common/app/tables_pag/list", .table = "page_sizes", .paged = false, .whole = true});
    serve_download(api,
                   {.path = "kel/common/app/modules_log/list", .table = "log_switches", .paged = false, .whole = true});
    // The table is keyed by "key", but the download identifies its rows by "config_id".
    serve_download(api, {.path = "kel/common/config/list",
                         .table = "config",
                         .uid = "config_id",
                         .needs = {},
                         .mark = "changed_at",
                         .enabled = Enabled_As::number,
                         .paged = false});
}

/// Half a table to the page, so that even the demo's tables need several; an even one ends on an empty page.
int page_size_for(const Table& table) {
    // Rounded up and kept within 10 and 1000: 45 rows give 23, 8 rows give 10 instead of 4, and
    // 6,000 give 1000 instead of 3,000.
    return std::clamp((table.size() + 1) / 2, 10, 1000);
}

void populate(Fleet& fleet) {
    Store& store = fleet.store;
    const QString created_at = fleet.days_ago(400).toString(to_the_millisecond);

    // The path of the download is the key, "ws". The id is the number of rows so far plus one, so
    // it counts from 1 without gaps.
    for (const Download& download : all_downloads())
        if (download.paged)
            store["page_sizes"].put({{"tables_pag_app_uid", fleet.uid()},
                                     {"tables_pag_app_id", store["page_sizes"].size() + 1},
                                     {"ws", download.path},
                                     {"page_size", page_size_for(store[download.table])},
                                     {"enabled", true},
                                     {"created_at", created_at}});

    for (const char* module : {"CLD", "OC", "PJ", "SINCR", "SPR", "OTHER", "ERROR"})
        store["log_switches"].put({{"modules_log_app_uid", fleet.uid()},
                                   {"modules_log_app", store["log_switches"].size() + 1},
                                   {"module", module},
                                   {"log", 1},
                                   {"enabled", 1},
                                   {"created_at", created_at}});

    // The value comes to 10,485,760.
    store["config"].put({{"config_id", 1},
                         {"key", "max_size_file_cld"},
                         {"value", 10 * 1024 * 1024},
                         {"enabled", 1},
                         {"created_at", created_at}});
}

const Subject subject("settings", Stage::settings, serve, populate);

} // namespace
