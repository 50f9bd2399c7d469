/*
 * Reads and changes attachments across two databases: documents and their contents in the
 * downloaded one, queued and refused writes in the unsent one. The small helpers build the shared
 * queries, and each function finishes one by listing, counting, updating or deleting. An
 * attachment write has a NULL conflict while it is queued and a text once it is refused.
 */
#include "modules/pending_jobs/queries/dao_attach.h"

#include "modules/pending_jobs/queries/tables.h"

namespace {

auto attachments() {
    return read_db().Table<DO_Attach_Document>();
}
auto contents() {
    return read_db().Table<DO_Attach_Document_Content>();
}
auto writes() {
    return write_db().Table<Attach_Write_Data>();
}

auto attachments_of(const QString& ownerid, const QString& ownertable) {
    return attachments().Where("Ownerid = ? AND Ownertable = ?", ownerid, ownertable);
}

// An attachment of a job that is itself unsent has the PK of that job's write as its Ownerid, and
// must wait for it. The subquery takes refused jobs as well, so their attachments wait too. It
// works because both tables are in the unsent database.
auto independent_writes() {
    return writes().Where("conflict IS NULL AND Ownerid NOT IN (SELECT PK FROM Pending_Write_Data)");
}

} // namespace

namespace DAO_Attach {

std::vector<DO_Attach_Document> Get_Local_Document_List(const QString& ownerid, const QString& ownertable) {
    return attachments_of(ownerid, ownertable).ToList();
}

// A content is stored under the key that its document computes, so no search by owner is needed.
std::optional<DO_Attach_Document_Content> Get_Local_Document_Binary(const DO_Attach_Document& attach) {
    return contents().Where_Key(attach.PK()).FirstOrDefault();
}

bool Has_Local_Document_Binary(const DO_Attach_Document& attach) {
    return contents().Where_Key(attach.PK()).Any();
}

// Replacing the row would lose the local file that Store_Document_Binary may have recorded in it.
void Insert_Document_Binary_If_Absent(const DO_Attach_Document_Content& content) {
    read_db().InsertOrIgnore(content);
}

void Store_Document_Binary(const DO_Attach_Document_Content& content) {
    read_db().InsertOrReplace(content);
}

bool Has_Attachments(const QString& ownerid, const QString& ownertable) {
    return attachments_of(ownerid, ownertable).Any();
}

QStringList Get_All_Attachments() {
    return read_db().Scalar<QStringList>("SELECT DISTINCT Ownerid FROM DO_Attach_Document WHERE Ownertable = ?",
                                         Owner_Table::work_order);
}

// Only confirmed rows change, so any other state is kept, and the attachments of work orders are
// left alone.
void Invalidate_Data(const std::vector<DO_Pending>& job_list) {
    attachments()
        .Where("Ownerid IN (?)", column_of(job_list, &DO_Pending::Ticketuid))
        .Where("Ownertable = ? AND valid_data = ?", Owner_Table::job, Validity::confirmed)
        .Set("valid_data = ?", Validity::doubtful);
}

void Delete_Attach_Document(const QStringList& ticketuids) {
    attachments().Where("Ownerid IN (?)", ticketuids).Delete();
}

void Delete_Attach_Document_Content(const QStringList& ticketuids) {
    contents().Where("Ownerid IN (?)", ticketuids).Delete();
}

std::vector<Attach_Write_Data> Get_Attach_Write_Data_By_Owner_Id(const QString& owner_id) {
    return writes().Where("Ownerid = ?", owner_id).ToList();
}

void Delete_Attach_Write_Data_By_Owner_Id(const QString& owner_id) {
    writes().Where("Ownerid = ?", owner_id).Delete();
}

std::vector<Attach_Write_Data> Get_All_Pending_Attachment() {
    return independent_writes().ToList();
}

// Shares its query with Get_All_Pending_Attachment, so the count and the list follow the same
// rule.
int Count_Pending_Attachments() {
    return independent_writes().Count();
}

int Get_Write_Data_In_Conflict() {
    return writes().Where("conflict <> ''").Count();
}

} // namespace DAO_Attach
