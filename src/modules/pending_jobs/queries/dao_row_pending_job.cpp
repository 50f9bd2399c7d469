/*
 * Reads and changes the links between jobs and rows, which live in two tables of one database:
 * those that name a ticket, and the temporary ones that name the write they wait for. The helpers
 * at the top build a query, and the functions below finish it with a read, a `Set` or a `Delete`.
 * What is known of the rows themselves is asked of the checklists' `Row_Owner`.
 */
#include "modules/pending_jobs/queries/dao_row_pending_job.h"

#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/row_owner.h"
#include "modules/pending_jobs/rows/write_rows.h"

using Shared::PJ_Types;

namespace {

auto links() {
    return links_db().Table<DO_Row_Pending_Job>();
}
auto temporary_links() {
    return links_db().Table<DO_Row_Pending_Job_Temporal>();
}

auto links_between(const QString& ticket_uid, const QString& row_uid) {
    return links().Where("ticket_Uid = ? AND row_Uid = ?", ticket_uid, row_uid);
}
auto unsent_links(const QString& type) {
    return links().Where("pending = 1 AND relation_Origin = ?", type);
}
auto unsent_removals(const QString& type) {
    return links().Where("pending_Cancel = 1 AND relation_Origin = ?", type);
}
auto links_of_write(const QString& pk) {
    return temporary_links().Where("pending_Write_Data_PK = ?", pk);
}

} // namespace

namespace DAO_Row_Pending_Job {

std::vector<DO_Row_Pending_Job> Get_Row_Pendings() {
    return links().ToList();
}

std::vector<DO_Row_Pending_Job> Select_Row_Pendings_By_Row_Uid(const QString& row_uid) {
    return links().Where("row_Uid = ?", row_uid).ToList();
}

std::vector<DO_Row_Pending_Job> Select_Row_Pendings_By_Row_Uids(const QStringList& row_uids) {
    return links().Where("row_Uid IN (?)", row_uids).ToList();
}

std::vector<DO_Row_Pending_Job> Select_Row_Pendings_By_Ticket_Uid(const QString& ticket_uid, const QString& type) {
    return links().Where("ticket_Uid = ? AND relation_Origin = ?", ticket_uid, type).ToList();
}

std::optional<DO_Row_Pending_Job> Select_Row_Pendings_By_Ticket_Uid_Row_Uid(const QString& ticketuid,
                                                                            const QString& row_uid) {
    return links_between(ticketuid, row_uid).FirstOrDefault();
}

std::vector<DO_Row_Pending_Job> Select_Row_Pending_Jobs_Pending(const QString& type) {
    return unsent_links(type).ToList();
}

std::vector<DO_Row_Pending_Job> Select_Row_Pending_Jobs_Pending_To_Cancel(const QString& type) {
    return unsent_removals(type).ToList();
}

std::vector<DO_Row_Pending_Job> Select_Row_Pending_Jobs_Cancel_Pending_By_Rows(const QStringList& row_uids) {
    return links().Where("pending_Cancel = 1 AND row_Uid IN (?)", row_uids).ToList();
}

// Asks both tables, since a link may still be waiting on a write. The flags are not looked at, so
// a link whose removal is still to be uploaded counts as a job.
bool Row_Has_Job(const QString& row_uid) {
    return links().Where("row_Uid = ?", row_uid).Any() || temporary_links().Where("row_Uid = ?", row_uid).Any();
}

// Collects the row uids from both tables, then asks the checklists for the priority of each. Rows
// of priority "R", "O2" and "R" give "O2"; rows with none of the three known values give an empty
// text.
QString Select_Max_Obligatoriedad_By_Ticket_Uid(bool canceling, const QString& answer_row_uid,
                                                const QString& ticket_uid, const QString& pk) {
    QStringList row_uids = column_of(links_of_write(pk).ToList(), &DO_Row_Pending_Job_Temporal::row_Uid);
    // Without a ticket only the links of the write count: an empty uid in the query would match
    // links stored with an empty ticket.
    if (!ticket_uid.isEmpty()) {
        row_uids += column_of(links().Where("ticket_Uid = ?", ticket_uid).ToList(), &DO_Row_Pending_Job::row_Uid);
        // The same row may have come from both tables or from a duplicate link, hence `removeAll`.
        if (canceling)
            row_uids.removeAll(answer_row_uid);
    }

    QStringList priorities;
    // The links were taken whatever their origin, so a uid that the checklists do not find is
    // passed over.
    for (const QString& row_uid : std::as_const(row_uids))
        if (const auto row = Row_Owner::of(PJ_Types::CLD).find_row(row_uid))
            priorities << row->priority;
    // From the highest down, so the first match is the maximum.
    for (const char* priority : {"O1", "O2", "R"})
        if (priorities.contains(priority))
            return priority;
    return "";
}

void Update_Pending_Job(bool pending, const QString& ticket_uid, const QString& row_uid) {
    links_between(ticket_uid, row_uid).Set("pending = ?", pending);
}

void Update_Pending_Cancel(bool pending, const QString& ticket_uid, const QString& row_uid) {
    links_between(ticket_uid, row_uid).Set("pending_Cancel = ?", pending);
}

// The links of the write must go first, or `Row_Has_Job` could find them and the answer would
// stay. The answer is also kept while another link, of either kind, hangs on the row, and nothing
// more is done for a row that the checklists do not find.
void Reset_Row_Pending_Job(const Pending_Write_Data& pwd) {
    links_of_write(pwd.PK).Delete();
    Row_Owner& checklists = Row_Owner::of(PJ_Types::CLD);
    if (Row_Has_Job(pwd.Row_Uid) || !checklists.find_row(pwd.Row_Uid))
        return;
    checklists.set_has_job(pwd.Row_Uid, false);
    checklists.clear_answer(pwd.Row_Uid);
}

void Delete_Row_Pending_Job_By_Ticketuid_row_uid(const QString& ticket_uid, const QString& row_uid) {
    links_between(ticket_uid, row_uid).Delete();
}

void Delete_Row_Pending_Job_By_Row_Uid_List(const QStringList& row_uids) {
    links().Where("row_Uid IN (?)", row_uids).Delete();
}

void Delete_Not_Pending_Answer_Row_Pending_Jobs(const QString& type) {
    unsent_links(type).Delete();
}

void Delete_Not_Pending_Answer_Row_Pending_Jobs_Cancel(const QString& type) {
    unsent_removals(type).Delete();
}

} // namespace DAO_Row_Pending_Job

namespace DAO_Row_Pending_Job_Temporal {

Links Select_Row_Pendings_Temporal_By_Row_Uid(const QString& row_uid) {
    return temporary_links().Where("row_Uid = ?", row_uid).ToList();
}

Links Select_Row_Pendings_Temporal_By_Pending_Write_Data_PK(const QString& pk) {
    return links_of_write(pk).ToList();
}

Links Select_Row_Pendings_Temporal_By_Pending_Write_Data_PK_Row_Uid(const QString& pk, const QString& row_uid) {
    return links_of_write(pk).Where("row_Uid = ?", row_uid).ToList();
}

void Delete_Temporal_Relation_By_Pending_Write_Data_PK(const QString& pk) {
    links_of_write(pk).Delete();
}

void Delete_Temporal_Relation_By_PK_Uid_Row_Uid(const QString& pk, const QString& row_uid) {
    links_of_write(pk).Where("row_Uid = ?", row_uid).Delete();
}

// The first argument is the key of a temporary link, not a ticket, so at most one link goes, and
// only if it also hangs on `row_uid`.
void Delete_Temporal_Relation_By_Ticket_Uid_Row_Uid(const QString& row_pending_jobs_temporal_uid,
                                                    const QString& row_uid) {
    temporary_links().Where_Key(row_pending_jobs_temporal_uid).Where("row_Uid = ?", row_uid).Delete();
}

} // namespace DAO_Row_Pending_Job_Temporal
