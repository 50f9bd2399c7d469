/*
 * Registers the documents and alarms with the application: their tables, downloads, document
 * files, unsent confirmations and a migration step. install_documents is the entry point, and the
 * helpers above it only add tables or serve as callbacks. What is registered here runs later, when
 * the application calls for it.
 */
#include "modules/documents/module.h"

#include "core/modules.h"
#include "db/db_access.h"
#include "modules/assets/tables.h"
#include "modules/documents/download/data_sync_alarm.h"
#include "modules/documents/download/data_sync_repository.h"
#include "modules/documents/download/document_files.h"
#include "modules/documents/queries/dao_kel_repository.h"
#include "modules/documents/rows/alarm_links.h"
#include "modules/documents/rows/do_kel_alarm.h"
#include "modules/documents/rows/do_kel_repository.h"
#include "modules/documents/rows/repository_links.h"
#include "modules/documents/upload/ih_repository_sender.h"
#include "net/start_up/migrations.h"
#include "net/unsent/unsent_work.h"
#include "sync/download/sync_manager.h"
#include "sync/unsent/unsent_counts.h"

namespace {

/// Read both ways: from a selection to its documents, and from a document to where it applies.
template <class Link>
Table_Entry document_links(const QString& level_id) {
    // With "Machine_id" the column lists are "Machine_id, Repository_id" and "Repository_id". The
    // first serves a search that starts from a machine; it is no help to one that starts from a
    // document, hence the second.
    return downloaded_table<Link>({level_id + ", Repository_id", "Repository_id"});
}

void add_document_tables(Modules& modules) {
    // It knows which contents are on the device and which confirmations are still to be sent.
    modules.add(table<DO_KEL_repository>(App_Config::DB_KEL, Reset::keeps_unsent,
                                         {"Repository_Uid", "Changed_at", "Repository_Status"}));
    // Unlike the document table above, this one holds nothing back at a reset.
    modules.add(table<DO_KEL_repository_raw>(App_Config::DB_KEL, Reset::always));
    modules.add(document_links<DO_KEL_deployment_repository>("Deployment_id"));
    modules.add(document_links<DO_KEL_machine_repository>("Machine_id"));
    modules.add(document_links<DO_KEL_system_repository>("System_id"));
    modules.add(document_links<DO_KEL_subsystem_repository>("Subsystem_id"));
    modules.add(document_links<DO_KEL_machine_template_repository>("Machine_template_id"));
    modules.add(document_links<DO_KEL_system_template_repository>("System_template_id"));
    modules.add(document_links<DO_KEL_system_template_model_repository>("System_template_model_id"));
    modules.add(document_links<DO_KEL_subsystem_template_repository>("Subsystem_template_id"));
    modules.add(document_links<DO_KEL_subsystem_model_repository>("Subsystem_model_id"));
}

void add_alarm_tables(Modules& modules) {
    modules.add(downloaded_table<DO_KEL_alarm>());
    modules.add(downloaded_table<DO_KEL_deployment_alarm>());
    modules.add(downloaded_table<DO_KEL_machine_alarm>());
    modules.add(downloaded_table<DO_KEL_system_alarm>());
    modules.add(downloaded_table<DO_KEL_subsystem_alarm>());
    // From here on each link gives one column list with the level first, so it serves the search
    // from a level to its alarms. Both names stand in one string: it is a single list of two
    // columns, not two lists. The links above give none.
    modules.add(downloaded_table<DO_KEL_machine_template_alarm>({"Machine_template_id, Alarm_id"}));
    modules.add(downloaded_table<DO_KEL_system_template_alarm>({"System_template_id, Alarm_id"}));
    modules.add(downloaded_table<DO_KEL_system_template_model_alarm>({"System_template_model_id, Alarm_id"}));
    modules.add(downloaded_table<DO_KEL_subsystem_template_alarm>({"Subsystem_template_id, Alarm_id"}));
    modules.add(downloaded_table<DO_KEL_subsystem_model_alarm>({"Subsystem_model_id, Alarm_id"}));
}

// The table is built from the row type's present description, so a field added to
// DO_KEL_repository is included without a change here.
void recreate_document_table() {
    database(App_Config::DB_KEL).Recreate_Table(description_of<DO_KEL_repository>());
}

} // namespace

void install_documents(Modules& modules) {
    add_document_tables(modules);
    add_alarm_tables(modules);
    modules.add(downloader<Data_Sync_Repository>(BV_Module::REP));
    modules.add(downloader<Data_Sync_Alarm>(BV_Module::ALM));
    modules.add(document_files());
    // Only the module and the send step are given, without any kinds; the number of confirmations
    // owed is registered separately below. The occasion makes no difference to what is sent.
    modules.add(Unsent_Work{Shared::modules::REP, [](Send_Occasion) {
                                IH_Repository_Sender::Instance().Send_All_Repository_Confirmation();
                            }});
    modules.add(Unsent_Count{Unsent_Topic::confirmations, DAO_KEL_repository::count_unconfirmed});
    // The function is passed, not called: the table is recreated when that migration runs, not at
    // installation.
    modules.add(Version_Migration{Version_Migration::mates_and_machines, recreate_document_table});
}
