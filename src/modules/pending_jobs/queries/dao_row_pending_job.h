#pragma once

#include "modules/pending_jobs/rows/link_rows.h"

#include <QStringList>

struct Pending_Write_Data;

/// The links between jobs and rows. `type` is an origin, "CLD" or "OC". A ticket and a row may be linked twice, and
/// whatever names the two acts on both links.
namespace DAO_Row_Pending_Job {

std::vector<DO_Row_Pending_Job> Get_Row_Pendings();
std::vector<DO_Row_Pending_Job> Select_Row_Pendings_By_Row_Uid(const QString& row_uid);
std::vector<DO_Row_Pending_Job> Select_Row_Pendings_By_Row_Uids(const QStringList& row_uids);
std::vector<DO_Row_Pending_Job> Select_Row_Pendings_By_Ticket_Uid(const QString& ticket_uid, const QString& type);
std::optional<DO_Row_Pending_Job> Select_Row_Pendings_By_Ticket_Uid_Row_Uid(const QString& ticketuid,
                                                                            const QString& row_uid);

/// Those still to be uploaded, and those whose removal is.
std::vector<DO_Row_Pending_Job> Select_Row_Pending_Jobs_Pending(const QString& type);
std::vector<DO_Row_Pending_Job> Select_Row_Pending_Jobs_Pending_To_Cancel(const QString& type);
std::vector<DO_Row_Pending_Job> Select_Row_Pending_Jobs_Cancel_Pending_By_Rows(const QStringList& row_uids);

/// Whether a link or a temporary link hangs on the row.
bool Row_Has_Job(const QString& row_uid);

/// How mandatory a job is: the highest priority ("O1", "O2", "R", else empty) among the checklist rows linked to its
/// ticket or to its write `pk`. With `canceling`, the row from which it is being taken does not count.
QString Select_Max_Obligatoriedad_By_Ticket_Uid(bool canceling, const QString& answer_row_uid,
                                                const QString& ticket_uid, const QString& pk);

void Update_Pending_Job(bool pending, const QString& ticket_uid, const QString& row_uid);
void Update_Pending_Cancel(bool pending, const QString& ticket_uid, const QString& row_uid);

/// Undoes the links of a discarded write. A checklist row that is left without a job loses its answer, which needed
/// one.
void Reset_Row_Pending_Job(const Pending_Write_Data& pwd);

void Delete_Row_Pending_Job_By_Ticketuid_row_uid(const QString& ticket_uid, const QString& row_uid);
void Delete_Row_Pending_Job_By_Row_Uid_List(const QStringList& row_uids);
/// Despite their names, these two delete exactly what is still unsent: the new links, and the removals.
void Delete_Not_Pending_Answer_Row_Pending_Jobs(const QString& type);
void Delete_Not_Pending_Answer_Row_Pending_Jobs_Cancel(const QString& type);

} // namespace DAO_Row_Pending_Job

/// The links that wait for Maximo to confirm the write `pk`.
namespace DAO_Row_Pending_Job_Temporal {

using Links = std::vector<DO_Row_Pending_Job_Temporal>;

Links Select_Row_Pendings_Temporal_By_Row_Uid(const QString& row_uid);
Links Select_Row_Pendings_Temporal_By_Pending_Write_Data_PK(const QString& pk);
Links Select_Row_Pendings_Temporal_By_Pending_Write_Data_PK_Row_Uid(const QString& pk, const QString& row_uid);

void Delete_Temporal_Relation_By_Pending_Write_Data_PK(const QString& pk);
void Delete_Temporal_Relation_By_PK_Uid_Row_Uid(const QString& pk, const QString& row_uid);
void Delete_Temporal_Relation_By_Ticket_Uid_Row_Uid(const QString& row_pending_jobs_temporal_uid,
                                                    const QString& row_uid);

} // namespace DAO_Row_Pending_Job_Temporal
