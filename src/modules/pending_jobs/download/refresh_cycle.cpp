/*
 * Brings the stored jobs, materials and attachments up to date with the changes in Maximo, and
 * tells the observer. The constructor fills the batch, which stores each page as it comes, except
 * that a page of jobs only puts the stored lines of those jobs in doubt and is kept in job_pages_.
 * When the batch is complete, close() writes the kept jobs and clears the doubtful lines on the
 * page writer, and report() then ends the cycle and passes on the news.
 */
#include "modules/pending_jobs/download/refresh_cycle.h"

#include "core/json/writer.h"
#include "core/log.h"
#include "modules/pending_jobs/queries/dao_attach.h"
#include "modules/pending_jobs/queries/dao_materials.h"
#include "modules/pending_jobs/queries/tables.h"
#include "sync/download/page_writer.h"

using namespace Server_Config;
using Jobs = std::vector<DO_Pending>;

// What close() deletes, on its way to report(). close() fills it by position, and both members
// have the same type, so a change of order here would compile and swap them.
struct Refresh_Cycle::Removed {
    Row_List attachments;
    Row_List materials;
};

namespace {

// Serves a failed request and a failed closing alike.
constexpr std::chrono::seconds retry_delay{3};

void log(const QString& text) {
    Debug_Handler::Debug_Message_Show("SINCR-" + text, Shared::modules::SINCR);
}

std::chrono::seconds after_failure(WebRequest&) {
    log("ERROR");
    return retry_delay;
}

// SQLite's datetime() brings the stamps to one form in UTC before they are compared: 10:15 with
// the offset +02:00 counts as 08:15. With no stored job there is no maximum to parse, and the
// refresh goes back twelve months.
Date_Time begin_date() {
    const auto newest = read_db().Scalar<QString>("SELECT MAX(datetime(Changedate)) FROM DO_Pending");
    return Date_Time::parse(newest, "yyyy-MM-dd HH:mm:ss").value_or(Date_Time::now_utc().add_months(-12));
}

// Stands in for the insertion of the jobs, which close() makes later. Storing them here would move
// begin_date() forward while their lines might still be missing.
void doubt_their_lines(SQLiteConnection&, const Jobs& jobs) {
    DAO_Pending_Materials::Invalidate_Data(jobs);
    DAO_Attach::Invalidate_Data(jobs);
}

// An empty page leaves the table as it was; a page of 40 rows first clears it, so that rows Maximo
// no longer lists disappear.
void replace_unless_empty(SQLiteConnection& db, const std::vector<DO_Classification_Material>& rows) {
    if (!rows.empty())
        db.DeleteAll<DO_Classification_Material>();
    db.InsertOrReplaceAll(rows);
}

std::vector<Maximo_List> lists(bool with_material_master) {
    // Person and start are read once, so the three lists of changes cover the same period.
    const auto changes = [person = maximo_person(), since = begin_date()](const QString& path) {
        return std::make_shared<Webrequest_Sync_Header>(path, person, since);
    };
    std::vector lists{
        Maximo_List::of<DO_Pending_Materials>(changes(PENDING_JOBS_MATERIALS_LIST_UPDATE)),
        Maximo_List::of<DO_Attach_Document>(changes(PENDING_JOBS_ATTACHMENT_LIST_UPDATE)),
        Maximo_List::of<DO_Pending>(changes(PENDING_JOBS_LIST_UPDATE), doubt_their_lines),
        Maximo_List::of<DO_Classification_Material>(
            make_request(JDBC_USER_CLASSIFICATION_MATERIAL,
                         Json::Object().add("personid", maximo_person().personid).text()),
            replace_unless_empty),
    };
    if (with_material_master)
        lists.insert(lists.begin(),
                     Maximo_List::of<DO_Material>(domain_request("materials", description_of<DO_Material>())));
    return lists;
}

/// Confirms the rows that this refresh has brought, and deletes and gives those that are still doubtful.
template <class Row>
Row_List Clean_Untrusted_Data() {
    // The rows are read before the deletion because the observer has to be told of them. If a job
    // had three materials and the refresh brought two again, the third is still doubtful: it is
    // deleted and returned, and the other two become confirmed.
    const auto doubtful = read_db().Table<Row>().Where("valid_data = ?", Validity::doubtful);
    Row_List removed = to_row_list(doubtful.ToList());
    doubtful.Delete();
    read_db().Table<Row>().Where("valid_data = ?", Validity::fresh).Set("valid_data = ?", Validity::confirmed);
    return removed;
}

} // namespace

// The handlers use the other members through `this`. batch_ is declared last, so it is made after
// them and destroyed before them.
Refresh_Cycle::Refresh_Cycle(bool with_material_master, const Refresh_Observer& observer,
                             std::function<void()> on_complete)
    : observer_(observer),
      on_complete_(std::move(on_complete)),
      batch_({after_failure, std::bind_front(&Refresh_Cycle::take_page, this), [this] { close(); }}) {
    for (const Maximo_List& list : lists(with_material_master))
        batch_.add(list);
}

void Refresh_Cycle::take_page(const Maximo_List& list, const Answer& page) {
    if (page.count() > 0)
        log(QString("REQUEST: %1 -> %2").arg(table_name(*list.row)).arg(page.count()));
    // Jobs are not announced yet, since they are not in the table until close() succeeds. Other
    // pages are already written, and their rows are copied only if the screen watches that type.
    if (page.as<Jobs>())
        job_pages_.push_back(page);
    else if (observer_.watches(*list.row))
        observer_.tell_updated(*list.row, list.copy_rows(page));
}

void Refresh_Cycle::close() {
    const auto removed = std::make_shared<Removed>();
    // The work captures no `this`, so it does not depend on the cycle while it runs. The pages are
    // copied, not moved, because a failed attempt needs them again.
    const auto work = [pages = job_pages_, removed] {
        read_db().RunInTransaction([&] {
            for (const Answer& page : pages)
                read_db().InsertOrReplaceAll(*page.as<Jobs>());
            *removed = {Clean_Untrusted_Data<DO_Attach_Document>(), Clean_Untrusted_Data<DO_Pending_Materials>()};
        });
    };
    const auto done = [this, removed](const QString& error) {
        // A null error means success. After a failure the transaction is repeated as a whole, with
        // a new Removed.
        if (error.isNull())
            report(*removed);
        else
            close_later();
    };
    Page_Writer::Instance().add(work, owned(this, done));
}

Routine Refresh_Cycle::close_later() {
    co_await wait(retry_delay);
    close();
}

void Refresh_Cycle::report(const Removed& removed) {
    // From here on the cycle may be gone.
    const Refresh_Observer observer = observer_;
    const std::vector<Answer> pages = std::move(job_pages_);
    // The callback is taken out of the member first, so that it is not destroyed while running if
    // it destroys the cycle. What follows uses only locals and the argument.
    std::exchange(on_complete_, {})();

    observer.tell_deleted(description_of<DO_Attach_Document>(), removed.attachments);
    observer.tell_deleted(description_of<DO_Pending_Materials>(), removed.materials);
    for (const Answer& page : pages) {
        if (observer.watches(description_of<DO_Pending>()))
            observer.tell_updated(description_of<DO_Pending>(), to_row_list(*page.as<Jobs>()));
    }
}
