#pragma once

#include "modules/pending_jobs/rows/do_pending.h"
#include "modules/pending_jobs/rows/link_rows.h"

#include <QStringList>

/// The downloaded jobs. "Highest ticket first" compares texts, so 9 comes before 10.
/// The queries on unsent jobs are in dao_pending_writes.h.
namespace DAO_Pending {

std::vector<DO_Pending> Get_All_Pending();
std::optional<DO_Pending> Get_Pending_By_Ticketid(const QString& ticketid);
std::optional<DO_Pending> Get_Pending_By_Ticketuid(const QString& ticketuid);
std::optional<DO_Pending> Get_Pending_By_Ot_Actual(const QString& ot_Actual);
std::vector<DO_Pending> Select_Checklist_Pending_Jobs(const QStringList& ticketuids);
std::vector<DO_Pending> Select_Pending_Jobs(const std::vector<DO_Row_Pending_Job>& links);
/// The links of those rows, grouped by row in the order given.
std::vector<DO_Row_Pending_Job> Select_Pending_Jobs_From_Rows(const QStringList& row_uids);

/// A turbine's jobs, highest ticket first: all, those raised from one work order, and the open ones not yet shown.
std::vector<DO_Pending> Get_Pending_Jobs_By_Location_Siteid(const QString& location, const QString& siteid);
std::vector<DO_Pending> Get_All_Pending_Jobs_From_Maximo(const QString& workorder_id, const QString& location);
std::vector<DO_Pending>
Get_Pending_Jobs_From_Machine_Not_Cancel_Resolved_By_Workorder_Location(QStringList shown_ticketuids,
                                                                        const QString& siteid, const QString& location);
/// Those of the jobs that are open.
std::vector<DO_Pending> Get_Pending_Jobs_From_Machine_Not_Cancel_Resolved(const QStringList& ticketuids);

/// The identifier of a work order, from a job that belongs to it or else from the validated ones. Null when unknown.
QString Select_Woid_By_Otactual(const QString& otactual);

/// The turbine of every job.
std::vector<Shared::Delete_Struct> Get_Pending_Jobs_Location_Siteid();
void Delete_Pending_Jobs_By_Machine(const QString& siteid, const QString& location);
/// Deletes the jobs and attachments of every turbine that has no checklist.
void Delete_Pending_Jobs_After_Downloaded();

} // namespace DAO_Pending
