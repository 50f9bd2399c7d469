/*
 * Queries the unsent writes of jobs, both those still queued and those Maximo refused. The
 * conflict column tells them apart: NULL while queued, a message once refused. Most lookups ignore
 * it and return both kinds, so a caller that wants one kind has to check it or use a count made
 * for it. Removing the refused ones also reaches the attachment writes and, in another database,
 * the temporary links, both of which refer to a job's write by its PK.
 */
#include "modules/pending_jobs/queries/dao_pending_writes.h"

#include "modules/pending_jobs/queries/tables.h"

namespace {

auto writes() {
    return write_db().Table<Pending_Write_Data>();
}
// Queued writes drop out because comparing NULL with a text is never true in SQL.
auto with_message() {
    return writes().Where("conflict <> ''");
}

auto writes_of_turbine(const QString& siteid, const QString& location) {
    return writes().Where("Siteid = ? AND Location = ?", siteid, location);
}

} // namespace

namespace DAO_Pending {

std::optional<Pending_Write_Data> Select_Pending_Write_Data_By_PK(const QString& PK) {
    return writes().Where_Key(PK).FirstOrDefault();
}

// Finds a write whether it is queued or refused, so the caller must look at its conflict before
// treating it as waiting to be sent.
std::optional<Pending_Write_Data> Get_Answer_Pending_Write_Data_By_Ticketid(const QString& ticket_id) {
    return writes().Where("Ticketid = ?", ticket_id).FirstOrDefault();
}

std::optional<Pending_Write_Data> Get_Pending_Write_Data_By_Ticketuid(const QString& ticketuid) {
    return writes().Where("Ticketuid = ?", ticketuid).FirstOrDefault();
}

std::optional<Pending_Write_Data> Get_Pending_Write_Data_By_Request_ID(const QString& request_id) {
    return writes().Where("Request_ID = ?", request_id).FirstOrDefault();
}

std::vector<Pending_Write_Data> Select_Pendings_Write_Data() {
    return writes().ToList();
}

std::vector<Pending_Write_Data> Select_Pendings_Write_Data_Owner_Ids(const QString& siteid, const QString& location) {
    return writes_of_turbine(siteid, location).ToList();
}

std::vector<Pending_Write_Data> Get_Pending_Write_Data_By_Row_Uids(const QStringList& row_uids) {
    return writes().Where("Row_Uid IN (?)", row_uids).ToList();
}

// A temporary link names the PK of a write, because the job may have no uid of its own until it is
// sent. A link whose write is gone brings nothing.
std::vector<Pending_Write_Data>
Select_Pending_Write_Datas_By_Temporal_List(const std::vector<DO_Row_Pending_Job_Temporal>& links) {
    return writes().Where("PK IN (?)", column_of(links, &DO_Row_Pending_Job_Temporal::pending_Write_Data_PK)).ToList();
}

std::vector<Pending_Write_Data> Get_Answer_Pending_Write() {
    return writes().OrderByDescending("Ticketid").ToList();
}

std::vector<Pending_Write_Data> Get_Write_Pending_Jobs_By_Location_Siteid(const QString& location,
                                                                          const QString& siteid) {
    return writes_of_turbine(siteid, location).OrderByDescending("Ticketid").ToList();
}

// Includes the refused ones: with three queued writes and two refused, this gives 5,
// Count_Queued_Write_Data 3 and Get_Write_Data_In_Conflict 2.
int Count_Write_Data() {
    return writes().Count();
}

int Count_Queued_Write_Data() {
    return writes().Where("conflict IS NULL").Count();
}

int Get_Write_Data_In_Conflict() {
    return with_message().Count();
}

// Changes this one column and leaves the conflict alone, so a refused write stays refused.
void Update_Obligatoriedad_By_PK(const QString& pk, const QString& obligatoriedad) {
    writes().Where_Key(pk).Set("obligatoriedad = ?", obligatoriedad);
}

void Delete_Pending_Write_Data_By_PK(const QString& pk) {
    writes().Where_Key(pk).Delete();
}

void Delete_Pending_Write_Data_By_Row_Uid(const QString& row_uid) {
    writes().Where("Row_Uid = ?", row_uid).Delete();
}

// Queued and refused writes go alike, so work that was never sent is lost.
void Delete_Pending_Jobs_From_Pending_Write_Data_By_Machine(const QString& siteid, const QString& location) {
    writes_of_turbine(siteid, location).Delete();
}

// Both conditions must hold: writes of the same turbine that come from other rows stay.
void Delete_Pending_Jobs_From_Pending_Write_Data_By_Machine_Checklist(const QString& siteid, const QString& location,
                                                                      const QStringList& answer_row_uids) {
    writes_of_turbine(siteid, location).Where("Row_Uid IN (?)", answer_row_uids).Delete();
}

// The keys are read first and the jobs deleted last, because links and attachments can be found
// only through those keys. If the jobs went first and the rest failed, a queued attachment would
// no longer match any job's PK, and DAO_Attach would take it for an independent one and offer it
// for sending.
void Delete_Pending_Jobs_With_Conflicts() {
    const QStringList keys = column_of(with_message().ToList(), &Pending_Write_Data::PK);
    // The links are in a database of their own, so a transaction on the unsent one would not cover
    // this delete.
    links_db().Table<DO_Row_Pending_Job_Temporal>().Where("pending_Write_Data_PK IN (?)", keys).Delete();
    write_db().Table<Attach_Write_Data>().Where("Ownerid IN (?)", keys).Delete();
    with_message().Delete();
}

} // namespace DAO_Pending
