/*
 * Registers with `Modules` what support work needs: its tables, its downloader, its unsent work
 * with the counts, and a cleanup of captured files. The callbacks are only handed over here, not
 * run. Request rows and document contents live in two database files, so the cleanup reads from
 * one and deletes from the other.
 */
#include "modules/support/module.h"

#include "core/app_config.h"
#include "core/modules.h"
#include "db/db_access.h"
#include "db/table_entry.h"
#include "modules/assets/tables.h"
#include "modules/support/download/data_sync_sat.h"
#include "modules/support/queries/dao_sat.h"
#include "modules/support/queries/dao_sat_document.h"
#include "modules/support/rows/do_sat.h"
#include "modules/support/rows/service_now.h"
#include "modules/support/upload/unsent_support_work.h"
#include "sync/download/sync_manager.h"
#include "sync/unsent/unsent_counts.h"

namespace {

// What the technician sends waits in these until the server has it, so only the full reset empties them.
void add_request_tables(Modules& modules) {
    const QString& file = App_Config::DB_KEL;
    // The three columns named here are those by which `DAO_SAT` picks out drafts, creations,
    // comments and removals.
    modules.add(
        table<DO_SAT>(file, Reset::keeps_unsent, {"Delivery_status", "Update_sat_pending", "Disable_pending_send"}));
    modules.add(table<DO_SAT_Document>(file, Reset::keeps_unsent, {"Report_Uid, Pending", "Pending"}));
    modules.add(table<DO_SAT_Document_Relation>(file, Reset::keeps_unsent, {"Report_Uid, Pending", "Pending"}));
    modules.add(table<DO_SAT_Pdf>(file, Reset::keeps_unsent));
    modules.add(table<DO_SAT_Email>(file, Reset::keeps_unsent));
    modules.add(table<DO_SAT_Feedback>(file, Reset::keeps_unsent));
    // Contents are looked up by `Document_uid`, as `SAT_Binary_Uid` is made anew at each store.
    modules.add(table<DO_SAT_Binary>(App_Config::DB_SAT_Binary, Reset::keeps_unsent, {"Document_uid"}));

    modules.add(downloaded_table<DO_SAT_Types>());
    modules.add(downloaded_table<DO_SAT_Status>());
    modules.add(downloaded_table<DO_SAT_Email_Address>({"type_uid"}));
}

void add_incident_tables(Modules& modules) {
    const QString& file = App_Config::DB_KEL;
    modules.add(table<DO_Service_Now_Incident>(file, Reset::keeps_unsent));
    modules.add(table<DO_Service_Now_Attachment>(file, Reset::keeps_unsent, {"incident_id"}));
    modules.add(table<DO_Service_Now_Telephone>(file, Reset::keeps_unsent));
}

/// Her requests' photos and documents, sent or downloaded, go with the requests; one still to be uploaded stays.
void remove_captured_files() {
    // The uids are fetched first because the contents are in another database, which this query
    // cannot join.
    const auto unsent =
        database(App_Config::DB_KEL).Query<QString>("SELECT Document_Uid FROM DO_SAT_Document WHERE Pending = 1");
    // The null test is needed: in SQL `NULL NOT IN ('a')` is null, not true, so contents without a
    // document uid would stay.
    database(App_Config::DB_SAT_Binary)
        .Execute("DELETE FROM DO_SAT_Binary WHERE Document_uid IS NULL OR Document_uid NOT IN (?)", unsent);
}

} // namespace

void install_support(Modules& modules) {
    add_request_tables(modules);
    add_incident_tables(modules);
    modules.add(downloader<Data_Sync_SAT>(BV_Module::SAT));
    modules.add(unsent_request_work());
    modules.add(unsent_incident_work());
    // The count includes mails still owed, the existence test does not: with one pending mail and
    // nothing else they give 1 and false.
    modules.add(Unsent_Count{Unsent_Topic::requests, count_unsent_requests, exist_unsent_requests});
    modules.add(Unsent_Count{Unsent_Topic::request_feedback, DAO_SAT::count_feedback});
    modules.add(Captured_Content{remove_captured_files});
}
