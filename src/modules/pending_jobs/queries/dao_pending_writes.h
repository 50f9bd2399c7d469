#pragma once

#include "modules/pending_jobs/rows/link_rows.h"
#include "modules/pending_jobs/rows/write_rows.h"

#include <QStringList>

/// The writes of jobs, whether queued or refused. DAO_Write_Saved_Data tells the two apart.
/// Deleting a row here leaves its request in the queue: see `Maximo_Write_Requests_Manager::discard`.
namespace DAO_Pending {

std::optional<Pending_Write_Data> Select_Pending_Write_Data_By_PK(const QString& PK);
std::optional<Pending_Write_Data> Get_Answer_Pending_Write_Data_By_Ticketid(const QString& ticket_id);
std::optional<Pending_Write_Data> Get_Pending_Write_Data_By_Ticketuid(const QString& ticketuid);
std::optional<Pending_Write_Data> Get_Pending_Write_Data_By_Request_ID(const QString& request_id);

/// In the table's order.
std::vector<Pending_Write_Data> Select_Pendings_Write_Data();
std::vector<Pending_Write_Data> Select_Pendings_Write_Data_Owner_Ids(const QString& siteid, const QString& location);
std::vector<Pending_Write_Data> Get_Pending_Write_Data_By_Row_Uids(const QStringList& row_uids);
std::vector<Pending_Write_Data>
Select_Pending_Write_Datas_By_Temporal_List(const std::vector<DO_Row_Pending_Job_Temporal>& links);

/// Highest ticket first, and the jobs without one last.
std::vector<Pending_Write_Data> Get_Answer_Pending_Write();
std::vector<Pending_Write_Data> Get_Write_Pending_Jobs_By_Location_Siteid(const QString& location,
                                                                          const QString& siteid);

int Count_Write_Data();
int Count_Queued_Write_Data();
int Get_Write_Data_In_Conflict();

void Update_Obligatoriedad_By_PK(const QString& pk, const QString& obligatoriedad);

void Delete_Pending_Write_Data_By_PK(const QString& pk);
void Delete_Pending_Write_Data_By_Row_Uid(const QString& row_uid);
void Delete_Pending_Jobs_From_Pending_Write_Data_By_Machine(const QString& siteid, const QString& location);
void Delete_Pending_Jobs_From_Pending_Write_Data_By_Machine_Checklist(const QString& siteid, const QString& location,
                                                                      const QStringList& answer_row_uids);
/// With the temporary links and the attachments that hang on them, which nothing could ever send.
void Delete_Pending_Jobs_With_Conflicts();

} // namespace DAO_Pending
