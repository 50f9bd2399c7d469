#pragma once

#include "modules/pending_jobs/rows/write_rows.h"
#include "modules/pending_jobs/rules/job_criteria.h"

/// The reads of the job list.
namespace DAO_Job_List {

/// The queued and refused writes, the highest ticket first. The filters do not apply to them.
std::vector<Pending_Write_Data> writes();

/// The downloaded jobs that meet every criterion, the highest ticket first. With `machines`, only those of these
/// turbines ("site.location").
std::vector<DO_Pending> jobs(const std::optional<QStringList>& machines, const std::vector<Job_Criterion>& criteria);

/// The location description of each of these tickets that the device holds.
QHash<QString, QString> location_descriptions(const QStringList& ticketuids);

} // namespace DAO_Job_List
