/*
 * Looks up Maximo's reference data in the read database: texts and values of the domain tables,
 * job plans with their materials, technologies and request states. The domain functions share
 * first_text, which works for any table that has the columns asked for. Job plans by technology
 * come as a DBRequest; the other reads return their result directly.
 */
#include "modules/assets/queries/dao_master.h"

#include "db/queues/dbmanager.h"
#include "modules/assets/rules/descriptions.h"

namespace {

SQLiteConnection& db() {
    return database(Shared::READ_DB_NAME);
}

// The column and the condition become part of the SQL text, so they have to come from code; only
// the arguments are bound. Sorting by rowid puts the earliest of several matches first.
QString first_text(const Row_Description& domain, const QString& column, const QString& condition,
                   const auto&... arguments) {
    const QString query =
        QString("SELECT %1 FROM %2 WHERE %3 ORDER BY rowid").arg(column, table_name(domain), condition);
    const QString text = db().Scalar<QString>(query, arguments...);
    return text.isNull() ? "" : text;
}

} // namespace

QString DAO_Master::description_of_value(const Row_Description& domain, const QString& value) {
    return first_text(domain, description_column(), "Value = ?", value);
}

// Accepts the text in either language, whatever the current one is, unlike description_of_value,
// which answers in the current language.
QString DAO_Master::value_of_description(const Row_Description& domain, const QString& description) {
    return first_text(domain, "Value", "? IN (Description_en, Description_es)", description);
}

std::optional<DO_Jobplan> DAO_Master::Get_Jobplan_By_Jpnum(const QString& jpnum) {
    return db().Table<DO_Jobplan>().Where("Jpnum = ?", jpnum).FirstOrDefault();
}

// The condition on Jpnum leaves out a plan numbered 0 and one whose number is NULL.
DBRequest<std::vector<DO_Jobplan>> DAO_Master::job_plans_of(const QString& technology) {
    return DBManager::Instance().AndroidQuery<DO_Jobplan>(
        "SELECT * FROM DO_Jobplan WHERE Tecnologia = ? AND Jpnum > '0' ORDER BY rowid", Shared::READ_DB_NAME,
        technology);
}

std::vector<DO_Jobmaterial> DAO_Master::Get_Jobmaterial_By_Jpnum(const QString& jpnum) {
    return db().Table<DO_Jobmaterial>().Where("Jpnum = ?", jpnum).ToList();
}

// Compares with the Spanish description only, so a text in another language has to be translated
// first.
std::optional<DO_Technology> DAO_Technology::Select_Technology_Uid_By_Description(const QString& description) {
    return db().Table<DO_Technology>().Where("Description_es = ?", description).FirstOrDefault();
}

// Works backwards from a shown status to its code: it asks FindValue about each known code and
// returns the first whose result equals the status. A status that fits none gives the empty text,
// as an empty one does.
QString Shared::Status_Translation(const QString& status) {
    if (status.isEmpty())
        return "";
    for (const QString code : {"CANCEL", "INPROG", "CHECKED", "NEW", "PENDING", "RESOLVED", "REVIEWED"})
        if (DAO_Master::FindValue<DO_SRStatus>(code) == status)
            return code;
    return "";
}
