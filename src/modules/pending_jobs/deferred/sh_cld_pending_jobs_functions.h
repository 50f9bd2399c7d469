#pragma once

#include <QString>

#include <vector>

struct Material_Write;
struct VDO_Pending;

/// The ways in which a job leaves the open row, `Shared::PJ_Row`.
namespace SH_CLD_Pending_Jobs_Functions {

/// For a job that Maximo has: uploads the removal of its link. One that was raised for this row alone is cancelled;
/// any other keeps its status, and is left as mandatory as its remaining rows make it.
void Take_Job_Off_Row(const VDO_Pending& job);

/// For a job that Maximo does not have: gives up its write, its attachments and its links.
void Delete_Pending_Job(const VDO_Pending& data);

/// Queues the change of status of a job that is leaving its row. Does nothing when the job is not on the device.
void Change_Pending_Status(const QString& status, const VDO_Pending& pending,
                           const std::vector<Material_Write>& materials_List, const QString& obligatoriedad);

} // namespace SH_CLD_Pending_Jobs_Functions
