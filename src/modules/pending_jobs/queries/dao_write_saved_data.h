#pragma once

#include "modules/pending_jobs/rows/write_rows.h"

/// The stored writes by their state: queued while `conflict` is null, and in conflict once Maximo has refused them.
/// An empty work order, owner or owner table does not narrow a selection.
namespace DAO_Write_Saved_Data {

// Queued
std::optional<Pending_Write_Data> Get_Pending_Write_By_PK(const QString& pk);
std::optional<Pending_Write_Data> Get_Pending_Write_By_Ticketid(const QString& ticketid);
/// All in the table's order, or those of one current work order, highest ticket first.
std::vector<Pending_Write_Data> Get_Pending_Write_Requests(const QString& wonum = {});
std::vector<Pending_Write_Data> Get_Pending_Write_Requests_By_Location(const QString& location);
std::vector<Attach_Write_Data> Get_Attach_Write_Requests(const QString& ownertable = {}, const QString& ownerid = {});

// In conflict
bool Is_Conflict();
std::optional<Pending_Write_Data> Get_Pending_Conflict_By_PK(const QString& PK);
/// By the work order from which they were raised.
std::vector<Pending_Write_Data> Get_Pending_Conflicts(const QString& workorderid = {});
std::vector<Pending_Write_Data> Get_Pending_Conflicts_Request_Not_Null(const QString& workorderid = {});
std::vector<Pending_Write_Data> Get_Pending_Conflicts_By_Location(const QString& location);
std::optional<Attach_Write_Data> Get_Attach_Conflict_By_PK(const QString& PK);
std::vector<Attach_Write_Data> Get_Attach_Conflicts(const QString& ownertable, const QString& ownerid = {});
/// The same, for a list: a content, which may be large, is left in the table, and `Documentdata` only says "1" when
/// there is one.
std::vector<Attach_Write_Data> Get_Attach_Conflicts_Without_Content(const QString& ownertable);
int Count_Attach_Conflicts(const QString& ownertable);

} // namespace DAO_Write_Saved_Data
