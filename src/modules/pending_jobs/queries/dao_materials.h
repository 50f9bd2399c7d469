#pragma once

#include "modules/pending_jobs/rows/material_rows.h"

#include <QStringList>

#include <functional>

struct DO_Pending;

/// The material lines of the jobs.
namespace DAO_Pending_Materials {

std::vector<DO_Pending_Materials> Get_Local_Pending_Materials(const QString& ticketid);
/// Makes the confirmed lines of these jobs doubtful, until the refresh brings them again.
void Invalidate_Data(const std::vector<DO_Pending>& pending_list);
void Delete_Materials_By_TicketID(const QString& ticketid);
void Delete_Materials_By_TicketsID(const QStringList& ticketids);

} // namespace DAO_Pending_Materials

/// The material master, and the lines of several jobs at once.
namespace DAO_Materials {

/// Gets one page on each turn of the event loop, and an empty one at the end. `request` is the caller's own number, by
/// which it can tell the pages of a read that it no longer wants.
using Page_Callback = std::function<void(std::vector<DO_Material> page, int request)>;

std::optional<DO_Material> Get_Material_By_Itemnum(const QString& itemnum);
std::vector<DO_Material> Select_Materials_By_ItemNums(const QStringList& itemnums);
std::vector<DO_Pending_Materials> Get_Pending_Materials_By_Ticketid(const QStringList& ticket_ids);
std::vector<DO_Pending_Materials> Get_Pending_Materials_By_SRMaterial(const QStringList& srmaterials);

/// By item number: the whole master, and what the user's inventory has of it.
void Get_Local_Materials_Master(Page_Callback callback, int request);
void Get_Local_Materials_Inventory(Page_Callback callback, int request);

} // namespace DAO_Materials

namespace DAO_Classification_Material {
std::vector<DO_Classification_Material>
Select_Classification_Materials_By_Classification(const QString& classification);
} // namespace DAO_Classification_Material

namespace Data_Tools {
/// One line for each item, where it first appears, with its quantities added up. A quantity that is no number adds 0.
std::vector<DO_Pending_Materials> Check_Materials_Duplicated(const std::vector<DO_Pending_Materials>& materials);
} // namespace Data_Tools
