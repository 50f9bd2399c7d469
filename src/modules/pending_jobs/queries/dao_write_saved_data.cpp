/*
 * Selects stored writes by their state, which one nullable column, `conflict`, decides for jobs
 * and attachments alike. A selection starts from `queued` or `refused` and adds its own
 * conditions, so the two states do not mix; the one written as plain SQL repeats the condition
 * itself. Nothing here changes a row.
 */
#include "modules/pending_jobs/queries/dao_write_saved_data.h"

#include "modules/pending_jobs/queries/tables.h"

namespace {

template <class Write>
auto queued() {
    return write_db().Table<Write>().Where("conflict IS NULL");
}
// An empty text in `conflict` is not null, so such a write counts as refused.
template <class Write>
auto refused() {
    return write_db().Table<Write>().Where("conflict IS NOT NULL");
}

// `column` becomes part of the SQL text while `value` is passed as an argument, so `column` must
// be a fixed name from the code. With "SR" for Ownertable and an empty Ownerid, two nested calls
// add only `Ownertable = ?`.
template <class Write>
auto narrowed(const Table_Query<Write>& query, const QString& column, const QString& value) {
    return value.isEmpty() ? query : query.Where(column + " = ?", value);
}

} // namespace

namespace DAO_Write_Saved_Data {

std::optional<Pending_Write_Data> Get_Pending_Write_By_PK(const QString& pk) {
    return queued<Pending_Write_Data>().Where_Key(pk).FirstOrDefault();
}

std::optional<Pending_Write_Data> Get_Pending_Write_By_Ticketid(const QString& ticketid) {
    return queued<Pending_Write_Data>().Where("Ticketid = ?", ticketid).FirstOrDefault();
}

std::vector<Pending_Write_Data> Get_Pending_Write_Requests(const QString& wonum) {
    if (wonum.isEmpty())
        return queued<Pending_Write_Data>().ToList();
    return queued<Pending_Write_Data>().Where("Otactual = ?", wonum).OrderByDescending("Ticketid").ToList();
}

std::vector<Pending_Write_Data> Get_Pending_Write_Requests_By_Location(const QString& location) {
    return queued<Pending_Write_Data>().Where("Location = ?", location).OrderByDescending("Ticketid").ToList();
}

std::vector<Attach_Write_Data> Get_Attach_Write_Requests(const QString& ownertable, const QString& ownerid) {
    return narrowed(narrowed(queued<Attach_Write_Data>(), "Ownertable", ownertable), "Ownerid", ownerid).ToList();
}

bool Is_Conflict() {
    return refused<Pending_Write_Data>().Any() || refused<Attach_Write_Data>().Any();
}

std::optional<Pending_Write_Data> Get_Pending_Conflict_By_PK(const QString& PK) {
    return refused<Pending_Write_Data>().Where_Key(PK).FirstOrDefault();
}

std::vector<Pending_Write_Data> Get_Pending_Conflicts(const QString& workorderid) {
    return narrowed(refused<Pending_Write_Data>(), "Origrecordid", workorderid).ToList();
}

// Only null is left out: a `Request_ID` that holds an empty text passes.
std::vector<Pending_Write_Data> Get_Pending_Conflicts_Request_Not_Null(const QString& workorderid) {
    return narrowed(refused<Pending_Write_Data>(), "Origrecordid", workorderid)
        .Where("Request_ID IS NOT NULL")
        .ToList();
}

std::vector<Pending_Write_Data> Get_Pending_Conflicts_By_Location(const QString& location) {
    return refused<Pending_Write_Data>().Where("Location = ?", location).ToList();
}

std::optional<Attach_Write_Data> Get_Attach_Conflict_By_PK(const QString& PK) {
    return refused<Attach_Write_Data>().Where_Key(PK).FirstOrDefault();
}

// The owner table is compared even when it is empty; only the owner may be left out.
std::vector<Attach_Write_Data> Get_Attach_Conflicts(const QString& ownertable, const QString& ownerid) {
    return narrowed(refused<Attach_Write_Data>().Where("Ownertable = ?", ownertable), "Ownerid", ownerid).ToList();
}

std::vector<Attach_Write_Data> Get_Attach_Conflicts_Without_Content(const QString& ownertable) {
    // The columns are listed by hand so that `Documentdata` can be replaced: null and empty give
    // an empty text, anything else "1". A new column has to be added here too if lists need it.
    // Rows read this way must not be stored again, or the "1" would take the place of the content.
    return write_db().Query<Attach_Write_Data>(
        "SELECT PK, Ownerid, Docname, Ownertable, Docinfoid, Doctype, Doclinksid, Request_ID, lang, GET, conflict, "
        "mode, wonum, intcreateby, intchangeby, intsendersys, "
        "CASE WHEN Documentdata IS NULL OR Documentdata = '' THEN '' ELSE '1' END AS Documentdata "
        "FROM Attach_Write_Data WHERE conflict IS NOT NULL AND Ownertable = ? ORDER BY rowid",
        ownertable);
}

int Count_Attach_Conflicts(const QString& ownertable) {
    return refused<Attach_Write_Data>().Where("Ownertable = ?", ownertable).Count();
}

} // namespace DAO_Write_Saved_Data
