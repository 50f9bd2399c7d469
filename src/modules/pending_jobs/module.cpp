/*
 * Signs the pending jobs up in the module registry: their tables in three databases, the unsent
 * work, a reset step, the downloads and a migration. Nearly all entries are callbacks that the
 * registry's users run later, so installing sends and downloads nothing itself. A write lives in
 * the unsent database, where a refused one stays beside the queued ones, so the helpers here
 * gather both before a change of user. When the user gives the writes up, Job_Events is told of
 * each job and attachment that these helpers find.
 */
#include "modules/pending_jobs/module.h"

#include "core/modules.h"
#include "core/shared.h"
#include "db/table_entry.h"
#include "modules/pending_jobs/deferred/deferred_actions.h"
#include "modules/pending_jobs/deferred/ih_pj_sender_functions.h"
#include "modules/pending_jobs/download/data_sync_manager.h"
#include "modules/pending_jobs/download/link_downloads.h"
#include "modules/pending_jobs/download/maximo_master_manager.h"
#include "modules/pending_jobs/job_events.h"
#include "modules/pending_jobs/queries/dao_attach.h"
#include "modules/pending_jobs/queries/dao_pending_writes.h"
#include "modules/pending_jobs/queries/dao_write_saved_data.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/rows/material_rows.h"
#include "modules/pending_jobs/write_back/maximo_write_requests_manager.h"
#include "net/login/session.h"
#include "net/start_up/migrations.h"
#include "net/unsent/unsent_work.h"
#include "sync/first_download/sh_animation_download.h"

namespace {

// Downloaded rows can be fetched again, so their tables are emptied on every reset. The writes and
// links exist only on the device until they are sent, so theirs keep what is unsent.
void add_tables(Modules& modules) {
    const QString& downloaded = Shared::READ_DB_NAME;
    // The column lists follow the filters of the queries. A turbine is looked up by site and
    // location together, hence one entry for the pair.
    modules.add(
        table<DO_Pending>(downloaded, Reset::always, {"Ticketuid", "Siteid, Location", "Otactual", "Woidorig"}));
    modules.add(table<DO_Pending_Materials>(downloaded, Reset::always, {"Ticketid"}));
    modules.add(table<DO_Attach_Document>(downloaded, Reset::always, {"Ownerid"}));
    modules.add(table<DO_Attach_Document_Content>(downloaded, Reset::always, {"Ownerid"}));
    modules.add(table<DO_Material>(downloaded, Reset::always));
    modules.add(table<DO_Classification_Material>(downloaded, Reset::always, {"Classstructureid"}));

    const QString& unsent = Shared::WRITE_DB_NAME;
    modules.add(table<Pending_Write_Data>(unsent, Reset::keeps_unsent));
    modules.add(table<Attach_Write_Data>(unsent, Reset::keeps_unsent, {"Ownerid"}));
    // Refused jobs are pruned by a function of their own, because their attachment writes and
    // temporary links have to go with them.
    modules.add(Reset_Pruning{unsent, DAO_Pending::Delete_Pending_Jobs_With_Conflicts});

    const QString& links = App_Config::DB_KEL;
    modules.add(table<DO_Row_Pending_Job>(links, Reset::keeps_unsent, {"row_Uid", "ticket_Uid", "changed_At"}));
    modules.add(table<DO_Row_Pending_Job_Temporal>(links, Reset::keeps_unsent, {"row_Uid", "pending_Write_Data_PK"}));
}

/// Writes that Maximo refused are hers until she corrects or gives them up: no pass of a change of user can send them,
/// but it must not let the reset take them unnamed, so it counts them, asks, and names them when she gives them up.
QStringList refused_attachments() {
    // The conflicts are read for one owner table at a time, so the uids of job attachments come
    // before those of work orders.
    QStringList uids;
    for (const char* owner : {"SR", "WORKORDER"})
        uids << column_of(DAO_Write_Saved_Data::Get_Attach_Conflicts(owner), &Attach_Write_Data::Docinfoid);
    return uids;
}

// One refused job and two refused attachments give 3.
int count_refused() {
    return int(DAO_Write_Saved_Data::Get_Pending_Conflicts().size()) + int(refused_attachments().size());
}

/// Nothing is left for the reset to miss, but whatever follows her jobs and attachments is told that they are gone.
void tell_jobs_given_up() {
    // The elements of an initializer list are const, so `jobs` is a copy, and the moves below
    // empty only that copy. The rows are read here, so this must run while they are still stored.
    for (auto jobs :
         {DAO_Write_Saved_Data::Get_Pending_Write_Requests(), DAO_Write_Saved_Data::Get_Pending_Conflicts()})
        for (Pending_Write_Data& job : jobs)
            Job_Events::tell(std::make_shared<Pending_Write_Data>(std::move(job)), Write_Outcome::given_up);
}

// Queued attachments that hang on a job's write are not in the first list, which holds independent
// ones only. The refused ones are read without their content, which spares loading the files just
// to announce them.
void tell_attachments_given_up() {
    std::vector<Attach_Write_Data> attachments = DAO_Attach::Get_All_Pending_Attachment();
    for (const char* owner : {"SR", "WORKORDER"})
        std::ranges::move(DAO_Write_Saved_Data::Get_Attach_Conflicts_Without_Content(owner),
                          std::back_inserter(attachments));
    for (Attach_Write_Data& attachment : attachments)
        Job_Events::tell(std::make_shared<Attach_Write_Data>(std::move(attachment)), Write_Outcome::given_up);
}

// Every callback queries the database when it is called, so the numbers and uids are those of that
// moment and not of the installation.
Unsent_Work unsent_writes() {
    const Unsent_Kind attachments{.name = Attach_Write_Data::described_name,
                                  .count = DAO_Attach::Count_Pending_Attachments,
                                  .uids =
                                      [] {
                                          return column_of(DAO_Attach::Get_All_Pending_Attachment(),
                                                           &Attach_Write_Data::Docinfoid) +
                                                 refused_attachments();
                                      },
                                  .label = "txt_Feedback_Downloading_Attach_Write_Data",
                                  .package_name = "DAO_Attach+Attach_Write_Data",
                                  .discard = tell_attachments_given_up};
    // The outbox lists the refused jobs too.
    const Unsent_Kind jobs{
        .name = Pending_Write_Data::described_name,
        .count = DAO_Pending::Count_Write_Data,
        .uids =
            [] {
                return column_of(DAO_Write_Saved_Data::Get_Pending_Write_Requests(), &Pending_Write_Data::Ticketuid) +
                       column_of(DAO_Write_Saved_Data::Get_Pending_Conflicts(), &Pending_Write_Data::Ticketuid);
            },
        .label = "txt_Feedback_Downloading_Pending_Write_Data",
        .package_name = "DAO_Pending+Pending_Write_Data",
        .discard = tell_jobs_given_up};
    // Init starts the same pass whatever the occasion. The refused writes are added to the
    // manager's own count so that the user is asked about them too.
    return {.module = Shared::modules::QOD,
            .send_all = [](Send_Occasion) { Maximo_Write_Requests_Manager::Init(); },
            .kinds = {attachments, jobs},
            .count = [] { return Maximo_Write_Requests_Manager::Counter_QOD_Requests() + count_refused(); },
            .holds_back = Maximo_Write_Requests_Manager::holds_back};
}

// This state belongs to the session and not to the database, so clearing tables would leave it
// behind: the next user would find the previous one's open row and half-edited requests.
void forget_session() {
    Maximo_Write_Requests_Manager::Destroy_();
    IH_PJ_Sender_Functions::Clear_Pending_Jobs_Lists();
    Shared::New_Request_To_Edit.clear();
    Shared::Modify_Request_To_Edit.clear();
    Shared::PJ_Row = nullptr;
    Shared::Current_VDO_Pending = {};
}

} // namespace

void install_pending_jobs(Modules& modules) {
    add_tables(modules);
    modules.add(unsent_writes());
    modules.add(Shared::Reset_Step{forget_session});
    modules.add(link_downloads());
    // The manager is looked up at each start and not captured, because the entry below destroys it
    // on the return to login.
    modules.add(
        Maximo_Download{Maximo_Master_Manager::Update_Masters, [] { Data_Sync_Manager::Instance().Start_Sync(); }});
    modules.add(On_Return_To_Login{Data_Sync_Manager::Destroy_});
    // Only the table of downloaded jobs is recreated. The unsent writes are in another database
    // and are not touched.
    modules.add(
        Version_Migration{Version_Migration::pendings, [] { read_db().Recreate_Table(description_of<DO_Pending>()); }});
}
