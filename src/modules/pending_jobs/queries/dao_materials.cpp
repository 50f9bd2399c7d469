/*
 * Queries the material lines of jobs, the material master and the materials of a classification,
 * all in the downloaded database. Lines are found by ticket or by their own identifier, and master
 * rows by item number, either at once or page by page through a callback.
 * Check_Materials_Duplicated works on lines in memory and stores nothing.
 */
#include "modules/pending_jobs/queries/dao_materials.h"

#include "core/numbers.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/rows/do_pending.h"

namespace {

auto lines() {
    return read_db().Table<DO_Pending_Materials>();
}
auto master() {
    return read_db().Table<DO_Material>();
}

} // namespace

namespace DAO_Pending_Materials {

std::vector<DO_Pending_Materials> Get_Local_Pending_Materials(const QString& ticketid) {
    return lines().Where("Ticketid = ?", ticketid).ToList();
}

// Lines that are not confirmed keep their state, so a repeated call changes nothing more.
void Invalidate_Data(const std::vector<DO_Pending>& pending_list) {
    lines()
        .Where("Ticketid IN (?) AND valid_data = ?", column_of(pending_list, &DO_Pending::Ticketid),
               Validity::confirmed)
        .Set("valid_data = ?", Validity::doubtful);
}

void Delete_Materials_By_TicketID(const QString& ticketid) {
    lines().Where("Ticketid = ?", ticketid).Delete();
}

void Delete_Materials_By_TicketsID(const QStringList& ticketids) {
    lines().Where("Ticketid IN (?)", ticketids).Delete();
}

} // namespace DAO_Pending_Materials

namespace DAO_Materials {

std::optional<DO_Material> Get_Material_By_Itemnum(const QString& itemnum) {
    return master().Where_Key(itemnum).FirstOrDefault();
}

// The result follows the table and not the list: an unknown item number is simply absent, and one
// given twice brings one row.
std::vector<DO_Material> Select_Materials_By_ItemNums(const QStringList& itemnums) {
    return master().Where("Itemnum IN (?)", itemnums).ToList();
}

std::vector<DO_Pending_Materials> Get_Pending_Materials_By_Ticketid(const QStringList& ticket_ids) {
    return lines().Where("Ticketid IN (?)", ticket_ids.isEmpty() ? QStringList{""} : ticket_ids).ToList();
}

std::vector<DO_Pending_Materials> Get_Pending_Materials_By_SRMaterial(const QStringList& srmaterials) {
    return lines().Where("SRMaterialid IN (?)", srmaterials).ToList();
}

// Pages hold up to 20 rows in the order of Itemnum. The callback is moved into the read, which
// goes on after this function returns, so whatever it captures must live until the last page.
void Get_Local_Materials_Master(Page_Callback callback, int request) {
    read_db().Segmented_Query<DO_Material>("SELECT * FROM DO_Material", "Itemnum", std::move(callback), 20, request);
}

// The subquery needs DO_Inventory in the same database as the master. Pages hold up to 50 rows
// here.
void Get_Local_Materials_Inventory(Page_Callback callback, int request) {
    read_db().Segmented_Query<DO_Material>(
        "SELECT * FROM DO_Material WHERE Itemnum IN (SELECT Itemnum FROM DO_Inventory)", "Itemnum", std::move(callback),
        50, request);
}

} // namespace DAO_Materials

std::vector<DO_Classification_Material>
DAO_Classification_Material::Select_Classification_Materials_By_Classification(const QString& classification) {
    return read_db().Table<DO_Classification_Material>().Where("Classstructureid = ?", classification).ToList();
}

// Lines of item A with 2, B with 1 and A with 3 become A with 5 and B with 1. The other fields of
// a merged line are those of its first appearance. Lines without an item number compare equal, so
// they merge into one as well.
std::vector<DO_Pending_Materials>
Data_Tools::Check_Materials_Duplicated(const std::vector<DO_Pending_Materials>& materials) {
    std::vector<DO_Pending_Materials> merged;
    for (const DO_Pending_Materials& line : materials) {
        const auto first = std::ranges::find(merged, line.Itemnum, &DO_Pending_Materials::Itemnum);
        // A line that meets no duplicate keeps its quantity text untouched; only a sum is written
        // anew by float_text.
        if (first == merged.end())
            merged.push_back(line);
        else
            first->Itemqty = float_text(first->Itemqty.toFloat() + line.Itemqty.toFloat());
    }
    return merged;
}
