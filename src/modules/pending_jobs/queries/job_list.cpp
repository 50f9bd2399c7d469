/*
 * Reads the job list from two databases: the stored writes from one, the downloaded jobs and their
 * location descriptions from the other. The results are not merged here.
 */
#include "modules/pending_jobs/queries/job_list.h"

#include "modules/pending_jobs/queries/tables.h"

namespace {

struct Described_Job {
    RECORD_BEGIN(Described_Job);
    FIELD(QString, Ticketuid);
    FIELD(QString, Locdes);
    RECORD_END();
};

} // namespace

namespace DAO_Job_List {

std::vector<Pending_Write_Data> writes() {
    // The cast sorts by number: as texts, "999" would come before "1000".
    return write_db().Query<Pending_Write_Data>("SELECT * FROM Pending_Write_Data ORDER BY cast(Ticketid AS int) DESC");
}

std::vector<DO_Pending> jobs(const std::optional<QStringList>& machines, const std::vector<Job_Criterion>& criteria) {
    QString sql = "SELECT * FROM DO_Pending WHERE 1=1";
    Sql_Arguments arguments;
    if (machines) {
        sql += " AND (Siteid || '.' || Location) IN (?)";
        arguments.emplace_back(*machines);
    }
    // Placeholders are filled by position, so each clause and its values must be added in the same
    // order. The parentheses keep an OR inside a criterion from undoing the other conditions.
    for (const Job_Criterion& criterion : criteria) {
        sql += " AND (" + criterion.clause + ')';
        arguments.insert(arguments.end(), criterion.values.begin(), criterion.values.end());
    }
    return read_db().Query<DO_Pending>(sql + " ORDER BY Ticketid DESC", arguments);
}

// A ticket that the device does not hold gets no entry.
QHash<QString, QString> location_descriptions(const QStringList& ticketuids) {
    QHash<QString, QString> found;
    for (const Described_Job& job :
         read_db().Query<Described_Job>("SELECT Ticketuid, Locdes FROM DO_Pending WHERE Ticketuid IN (?)", ticketuids))
        found.insert(job.Ticketuid, job.Locdes);
    return found;
}

} // namespace DAO_Job_List
