/*
 * Deletes reports, phases, steps and photos from the device, tells which reports still hold unsent
 * work, and counts and searches what the module needs. A deletion passes through up to three
 * databases in a fixed order. The records go first, in one transaction that also queues their
 * images in DO_OC_Image_Left; then the image contents go; last go the pending-job links of the
 * steps. Since no transaction spans them all, the queue is what lets image contents that could not
 * be deleted be tried again. The Remove_Disabled functions leave alone what belongs to a report
 * with unsent work.
 */
#include "modules/operations/queries/dao_oc.h"

#include "core/json/error_package.h"
#include "core/json/writer.h"
#include "core/rows/column_of.h"
#include "modules/assets/queries/asset_lookups.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/tables.h"
#include "modules/pending_jobs/queries/dao_row_pending_job.h"
#include "modules/pending_jobs/queries/tables.h"
#include "net/queue/request_manager.h"
#include "sync/binaries/dao_binary.h"

namespace {

/// Whether the server's copies of a report deleted are to stay off the device.
enum class Served_Again { taken, left_out };

/// The parts of the report, from its header to its photo records, that the download is to leave out.
void keep_away(SQLiteConnection& db, const QString& report_header_uid) {
    // Must run before the report is deleted, because it reads the uids from the records
    // themselves. The same report uid is bound four times, once for each level; a uid already
    // listed is passed over.
    db.Execute("INSERT OR IGNORE INTO DO_OC_Thrown_Away (uid) "
               "SELECT report_header_uid FROM DO_OC_Report_Header WHERE report_header_uid = ? "
               "UNION SELECT report_group_uid FROM DO_OC_Report_Group WHERE report_header_uid = ? "
               "UNION SELECT report_row_uid FROM DO_OC_Report_Row WHERE report_group_uid IN "
               "(SELECT report_group_uid FROM DO_OC_Report_Group WHERE report_header_uid = ?) "
               "UNION SELECT binary_uid FROM DO_OC_Report_Row_Photo WHERE report_row_uid IN "
               "(SELECT report_row_uid FROM DO_OC_Report_Row WHERE report_group_uid IN "
               "(SELECT report_group_uid FROM DO_OC_Report_Group WHERE report_header_uid = ?))",
               report_header_uid, report_header_uid, report_header_uid, report_header_uid);
}

/// Inside the caller's transaction, with the records of the images: their contents are to go as well
/// (`DAO_OC::Delete_Images_Left`).
void leave_images(SQLiteConnection& db, const QStringList& uids) {
    // An image may be queued already by an earlier deletion whose contents could not go, hence OR
    // IGNORE.
    for (const QString& uid : uids)
        db.Execute("INSERT OR IGNORE INTO DO_OC_Image_Left (binary_uid) VALUES (?)", uid);
}

/// The images of the reports' steps are left to be deleted.
void delete_reports(const QStringList& report_header_uids, QStringList& step_uids,
                    Served_Again served_again = Served_Again::taken) {
    // `step_uids` is filled for the caller, who needs it afterwards to remove the links in the
    // other database, when the steps can no longer be looked up.
    QStringList images;
    auto& db = operations_db();
    db.RunInTransaction([&] {
        for (const QString& report : report_header_uids) {
            if (served_again == Served_Again::left_out)
                keep_away(db, report);
            // The steps are read before anything of the report goes, since they alone tell which
            // images it used.
            for (const DO_OC_Report_Row& step : DAO_OC_Report_Row::Select_Report_Rows_By_Header_Report_Uid_Do(report)) {
                step_uids += step.report_row_uid;
                // A step without a photo has nothing to delete or to queue.
                if (step.photo_uid.trimmed().isEmpty())
                    continue;
                // Its record may already have gone on its own.
                db.Table<DO_OC_Report_Row_Photo>().Where_Key(step.photo_uid).Delete();
                images += step.photo_uid;
            }
            // From the bottom up: a step is tied to its report through its group, so the groups
            // must still be there when the steps are looked for.
            DAO_OC_Report_Row::Delete_Report_Row_By_Report_Header_Uid(report);
            DAO_OC_Report_Group::Delete_Report_Group_By_Report_Header_Uid(report);
            DAO_OC_Report_Header::Delete_Report_Header_By_Uid(report);
        }
        // Queued in the same transaction, so that records never disappear without a trace of the
        // images they leave behind, and a rollback undoes both.
        leave_images(db, images);
    });
}

/// The report of the first of the steps that is stored.
QString report_of_steps(SQLiteConnection& db, const QStringList& step_uids) {
    // Gives an empty uid when no step is passed or none is stored with its group.
    // Holds_Unsent_Work answers false to that, so such steps are not held back.
    if (step_uids.isEmpty())
        return {};
    return texts_of(db,
                    "SELECT report_header_uid FROM DO_OC_Report_Group WHERE report_group_uid IN "
                    "(SELECT report_group_uid FROM DO_OC_Report_Row WHERE report_row_uid IN (?))",
                    step_uids)
        .value(0);
}

/// The steps with the records of their photos, inside the caller's transaction; their images are left to be deleted.
void delete_steps(const QStringList& step_uids) {
    if (step_uids.isEmpty())
        return;
    auto& db = operations_db();
    // Read before the steps are deleted. The comparison with '' also drops null photo uids.
    const QStringList images = texts_of(
        db, "SELECT photo_uid FROM DO_OC_Report_Row WHERE photo_uid <> '' AND report_row_uid IN (?)", step_uids);
    if (!images.isEmpty())
        db.Table<DO_OC_Report_Row_Photo>().Where("binary_uid IN (?)", images).Delete();
    db.Table<DO_OC_Report_Row>().Where("report_row_uid IN (?)", step_uids).Delete();
    leave_images(db, images);
}

/// The records are gone whether or not their images can go now: what the disk refuses goes with the next download.
void delete_images() {
    // By now the records' transaction has been committed, so a database error here must not reach
    // the caller as if the deletion had failed. The queue is cleared last, which is why the images
    // can be tried again.
    try {
        DAO_OC::Delete_Images_Left();
    } catch (const SQLite_Error& error) {
        qWarning() << "The images of the records removed stay until the next download:" << error.what();
    }
}

// A transaction of its own in the links database, run after the records are gone. `with_temporary`
// also removes the temporary links, each by its job's key and the step together.
void delete_links(const QStringList& step_uids, bool with_temporary) {
    if (step_uids.isEmpty())
        return;
    links_db().RunInTransaction([&] {
        DAO_Row_Pending_Job::Delete_Row_Pending_Job_By_Row_Uid_List(step_uids);
        if (with_temporary)
            for (const QString& step : step_uids)
                for (const DO_Row_Pending_Job_Temporal& link :
                     DAO_Row_Pending_Job_Temporal::Select_Row_Pendings_Temporal_By_Row_Uid(step))
                    DAO_Row_Pending_Job_Temporal::Delete_Temporal_Relation_By_PK_Uid_Row_Uid(link.pending_Write_Data_PK,
                                                                                             step);
    });
}

// Takes the report uid three times. The header's own flag is not looked at, so callers that care
// test it themselves. Photos are reached through the steps' photo_uid, so a photo record that no
// step names is not counted.
const QString pending_parts_of_report =
    "SELECT 1 FROM DO_OC_Report_Group WHERE report_header_uid = ? AND pending = 1 "
    "UNION ALL SELECT 1 FROM DO_OC_Report_Row WHERE pending = 1 AND report_group_uid IN "
    "(SELECT report_group_uid FROM DO_OC_Report_Group WHERE report_header_uid = ?) "
    "UNION ALL SELECT 1 FROM DO_OC_Report_Row_Photo WHERE pending = 1 AND binary_uid IN "
    "(SELECT photo_uid FROM DO_OC_Report_Row WHERE report_group_uid IN "
    "(SELECT report_group_uid FROM DO_OC_Report_Group WHERE report_header_uid = ?))";

/// Unlike the other lists, a search answer without its list is not an empty one.
struct Found_Work_Orders {
    RECORD_BEGIN(Found_Work_Orders);
    FIELD(std::optional<std::vector<DO_OT_Search>>, items);
    RECORD_END();
};

// An empty list is a good answer with a count of 0; a missing list throws, so that a malformed
// answer is not shown as "nothing found".
Answer read_found(const Json::Value& json, bool, Json::Reading reading) {
    std::optional<std::vector<DO_OT_Search>> found = Json::read<Found_Work_Orders>(json, reading).items;
    if (!found)
        throw Json::Error("The search of work orders has no list");
    // Counted before the list is moved into the answer.
    const int count = int(found->size());
    return Answer::of(std::move(*found), count);
}

} // namespace

namespace DAO_OC {

// Deletes without asking about unsent work, so the caller must have decided that. The report may
// come back with a later download.
void Delete_OC_By_Report_Header_Uid(const QString& report_header_uid) {
    QStringList steps;
    delete_reports({report_header_uid}, steps);
    delete_images();
    delete_links(steps, false);
}

// Only reports that pass Is_Deletable go, so one with the right status but unsent work stays.
// Those deleted are listed as thrown away before their records go, to keep the server's copies off
// the device.
void Delete_OC_By_Report_Header_Status(const QString& report_header_status_uid) {
    QStringList reports;
    for (const DO_OC_Report_Header& header : DAO_OC_Report_Header::Select_Report_Headers())
        if (header.report_status_uid == report_header_status_uid && Is_Deletable(header))
            reports += header.report_header_uid;
    if (reports.isEmpty())
        return;
    QStringList steps;
    delete_reports(reports, steps, Served_Again::left_out);
    delete_images();
    delete_links(steps, true);
}

// Unlike the deletion by status it does not check for unsent work, and unlike the deletion by uid
// it keeps the report from being downloaded again.
void Throw_Away(const QString& report_header_uid) {
    QStringList steps;
    delete_reports({report_header_uid}, steps, Served_Again::left_out);
    delete_images();
    delete_links(steps, false);
}

// Returns just the reports that were really deleted: one that is not stored, or that holds unsent
// work, is missing from the result.
QStringList Remove_Disabled_Reports(const QStringList& report_header_uids) {
    QStringList removed;
    for (const QString& report : report_header_uids)
        if (!Holds_Unsent_Work(report) && DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report)) {
            Delete_OC_By_Report_Header_Uid(report);
            removed += report;
        }
    return removed;
}

void Remove_Disabled_Groups(const QStringList& report_group_uids) {
    auto& db = operations_db();
    QStringList groups;
    QStringList steps;
    // The check and the deletion share one transaction, so they work on the same state of the
    // records.
    db.RunInTransaction([&] {
        for (const QString& group : report_group_uids) {
            const QString report =
                texts_of(db, "SELECT report_header_uid FROM DO_OC_Report_Group WHERE report_group_uid = ?", group)
                    .value(0);
            // Unsent work anywhere in the report holds back all of its groups: with groups A and B
            // and an unsent step in A, disabling B changes nothing. A group that is not stored has
            // an empty report, passes, and then matches no record.
            if (Holds_Unsent_Work(report))
                continue;
            groups += group;
            steps += texts_of(db, "SELECT report_row_uid FROM DO_OC_Report_Row WHERE report_group_uid = ?", group);
        }
        delete_steps(steps);
        if (!groups.isEmpty())
            db.Table<DO_OC_Report_Group>().Where("report_group_uid IN (?)", groups).Delete();
    });
    delete_images();
    delete_links(steps, false);
}

void Remove_Disabled_Steps(const QStringList& report_row_uids) {
    auto& db = operations_db();
    QStringList steps;
    db.RunInTransaction([&] {
        // The step's own flag is tested first because the report is found through the group: an
        // unsent step whose group is not stored would otherwise seem to belong to no report and be
        // deleted.
        for (const QString& step : report_row_uids)
            if (!db.Exists("SELECT 1 FROM DO_OC_Report_Row WHERE report_row_uid = ? AND pending = 1", step) &&
                !Holds_Unsent_Work(report_of_steps(db, {step})))
                steps += step;
        delete_steps(steps);
    });
    delete_images();
    delete_links(steps, false);
}

// The steps stay, so their links are not touched. As with steps, the photo's own flag is tested
// apart from its report's, which cannot be found when the step or its group is missing.
void Remove_Disabled_Photos(const QStringList& binary_uids) {
    auto& db = operations_db();
    QStringList photos;
    db.RunInTransaction([&] {
        for (const QString& photo : binary_uids)
            if (!db.Exists("SELECT 1 FROM DO_OC_Report_Row_Photo WHERE binary_uid = ? AND pending = 1", photo) &&
                !Holds_Unsent_Work(report_of_steps(
                    db, texts_of(db, "SELECT report_row_uid FROM DO_OC_Report_Row_Photo WHERE binary_uid = ?", photo))))
                photos += photo;
        if (!photos.isEmpty())
            db.Table<DO_OC_Report_Row_Photo>().Where("binary_uid IN (?)", photos).Delete();
        leave_images(db, photos);
    });
    delete_images();
}

// May be called at any time, since it works only from the queue. It throws when the database
// refuses, and the queue then remains for the next call.
void Delete_Images_Left() {
    auto& db = operations_db();
    const QStringList left = texts_of(db, "SELECT binary_uid FROM DO_OC_Image_Left");
    if (left.isEmpty())
        return;
    // A record downloaded again since then names its image once more.
    const QStringList named =
        texts_of(db, "SELECT binary_uid FROM DO_OC_Report_Row_Photo WHERE binary_uid IN (?)", left);
    QStringList unnamed;
    for (const QString& uid : left)
        if (!named.contains(uid))
            unnamed += uid;
    if (!unnamed.isEmpty())
        DAO_Binary::Delete_Binaries_By_Uids(unnamed, App_Config::DB_Instruction_Binary);
    // The whole queue read above is cleared, not only what was deleted. With a and b queued and b
    // named by a record again, the contents of a go and both leave the queue, as b is in use once
    // more. Doing this last keeps the queue if the deletion throws.
    db.Table<DO_OC_Image_Left>().Where("binary_uid IN (?)", left).Delete();
}

// The widest test: the header's own flag and everything that Has_Unsent_Work covers. An empty uid
// holds nothing.
bool Holds_Unsent_Work(const QString& report_header_uid) {
    if (report_header_uid.isEmpty())
        return false;
    return operations_db().Exists("SELECT 1 FROM DO_OC_Report_Header WHERE report_header_uid = ? AND pending = 1",
                                  report_header_uid) ||
           Has_Unsent_Work(report_header_uid);
}

// Leaves out the header's own flag, but adds the verifications and the mails to the groups, steps
// and photos.
bool Has_Unsent_Work(const QString& report_header_uid) {
    auto& db = operations_db();
    return db.Exists(pending_parts_of_report, report_header_uid, report_header_uid, report_header_uid) ||
           db.Exists("SELECT 1 FROM DO_DS_Verification WHERE report_header_uid = ? AND pending = 1",
                     report_header_uid) ||
           db.Exists("SELECT 1 FROM DO_DS_Send_Email WHERE Report_Header_Uid = ? AND IsPending = 1", report_header_uid);
}

// The status and the header's flag come from the object passed, the parts from the database, so an
// outdated header gives an outdated answer. Verifications and mails do not count here.
bool Is_Fully_Sent(const DO_OC_Report_Header& header) {
    return header.finished() && !header.pending &&
           !operations_db().Exists(pending_parts_of_report, header.report_header_uid, header.report_header_uid,
                                   header.report_header_uid);
}

// Stricter than Is_Fully_Sent: unsent verifications and mails also keep the report.
bool Is_Deletable(const DO_OC_Report_Header& header) {
    // A refused work order is the technician's to mend; one still being checked may yet be refused, and the
    // refusal reopens the report.
    return header.wo_validated != DO_OC_Report_Header::invalid && header.wo_validated != DO_OC_Report_Header::waiting &&
           Is_Fully_Sent(header) && !Has_Unsent_Work(header.report_header_uid);
}

bool Any_Deletable() {
    const Report_Headers finished = DAO_OC_Report_Header::Select_Report_Header_Uid_Finished();
    return std::ranges::any_of(finished, [](const DO_OC_Report_Header& header) { return Is_Deletable(header); });
}

// Uses Is_Fully_Sent and not Is_Deletable, so a report whose work order is refused or still being
// checked can be among these.
QStringList Fully_Sent_Report_Uids() {
    QStringList uids;
    for (const DO_OC_Report_Header& header : DAO_OC_Report_Header::Select_Report_Header_Uid_Finished())
        if (Is_Fully_Sent(header))
            uids += header.report_header_uid;
    return uids;
}

// Looks for one tool that is not downloaded. IS NOT also matches a null status, which `<>` would
// skip, so a tool without a status counts as not downloaded. A template without tools gives true.
bool Template_Tools_Downloaded(const QString& template_header_uid) {
    const int downloaded = int(Repository_Status::DOWNLOADED);
    return !operations_db().Exists(
        "SELECT 1 FROM DO_OC_Loto_Tool INNER JOIN DO_OC_Template_Header_Loto_Tool "
        "ON DO_OC_Template_Header_Loto_Tool.loto_tool_uid = DO_OC_Loto_Tool.loto_tool_uid "
        "WHERE DO_OC_Template_Header_Loto_Tool.template_header_uid = ? AND DO_OC_Loto_Tool.repository_status IS NOT ?",
        template_header_uid, downloaded);
}

// Rows that name no image are passed over; they would otherwise keep a template from ever being
// complete.
bool Template_Downloaded(const QString& template_header_uid) {
    return Template_Tools_Downloaded(template_header_uid) &&
           !operations_db().Exists(
               "SELECT 1 FROM DO_OC_Template_Row WHERE template_header_uid = ? AND "
               "template_row_img IS NOT NULL AND template_row_img <> '' AND repository_status IS NOT ?",
               template_header_uid, int(Repository_Status::DOWNLOADED));
}

bool Report_Illustrations_Downloaded(const QString& report_header_uid) {
    return !operations_db().Exists(
        "SELECT 1 FROM DO_OC_Report_Row INNER JOIN DO_OC_Report_Group "
        "ON DO_OC_Report_Group.report_group_uid = DO_OC_Report_Row.report_group_uid "
        "WHERE DO_OC_Report_Group.report_header_uid = ? AND DO_OC_Report_Row.template_row_img IS NOT NULL AND "
        "DO_OC_Report_Row.template_row_img <> '' AND DO_OC_Report_Row.repository_status IS NOT ?",
        report_header_uid, int(Repository_Status::DOWNLOADED));
}

// A step whose photo has no record joins nothing, so it does not make the answer false.
bool Report_Photos_Downloaded(const QString& report_header_uid) {
    return !operations_db().Exists(
        "SELECT 1 FROM DO_OC_Report_Row_Photo "
        "INNER JOIN DO_OC_Report_Row ON DO_OC_Report_Row.photo_uid = DO_OC_Report_Row_Photo.binary_uid "
        "INNER JOIN DO_OC_Report_Group ON DO_OC_Report_Group.report_group_uid = DO_OC_Report_Row.report_group_uid "
        "WHERE DO_OC_Report_Group.report_header_uid = ? AND DO_OC_Report_Row_Photo.repository_status IS NOT ?",
        report_header_uid, int(Repository_Status::DOWNLOADED));
}

// The joins require the tool or the equipment itself to be stored: a link to something missing
// from the catalogue does not count.
bool Template_Has_PPE_Or_Tools(const QString& template_header_uid) {
    auto& db = operations_db();
    return db.Exists("SELECT 1 FROM DO_OC_Loto_Tool INNER JOIN DO_OC_Template_Header_Loto_Tool "
                     "ON DO_OC_Template_Header_Loto_Tool.loto_tool_uid = DO_OC_Loto_Tool.loto_tool_uid "
                     "WHERE DO_OC_Template_Header_Loto_Tool.template_header_uid = ?",
                     template_header_uid) ||
           db.Exists("SELECT 1 FROM DO_OC_Epi INNER JOIN DO_OC_Template_Header_Epi "
                     "ON DO_OC_Epi.epi_uid = DO_OC_Template_Header_Epi.epi_uid "
                     "WHERE DO_OC_Template_Header_Epi.template_header_uid = ?",
                     template_header_uid);
}

// Also counts finished reports whose wo_validated is 0. With two reports in discharge and one such
// finished report this gives 3, while Count_Under_Way gives 2.
int Count_In_Progress() {
    return operations_db().Scalar<int>(
        "SELECT COUNT(*) FROM DO_OC_Report_Header WHERE report_status_uid IN (?) OR "
        "(report_status_uid IN (?) AND wo_validated = 0)",
        QStringList{Shared::Report_Status_Discharge, Shared::Report_Status_Commissioning},
        QStringList{Shared::Report_Status_Finished_OK, Shared::Report_Status_Finished_No_OK});
}

int Count_Under_Way() {
    return operations_db().Scalar<int>(
        "SELECT COUNT(*) FROM DO_OC_Report_Header WHERE report_status_uid IN (?)",
        QStringList{Shared::Report_Status_Discharge, Shared::Report_Status_Commissioning});
}

// The sum of templates, reports and equipment groups not yet complete; those with a null status
// are included.
int Count_Pending_Downloads() {
    auto& db = operations_db();
    const int downloaded = int(Repository_Status::DOWNLOADED);
    return db.Scalar<int>("SELECT COUNT(*) FROM DO_OC_Template_Header WHERE repository_group_status IS NOT ?",
                          downloaded) +
           db.Scalar<int>("SELECT COUNT(*) FROM DO_OC_Report_Header WHERE repository_group_status IS NOT ?",
                          downloaded) +
           db.Scalar<int>("SELECT COUNT(*) FROM DO_OC_EPI_Group WHERE repository_group_status IS NOT ?", downloaded);
}

// Uses the statuses of Count_Under_Way, not the wider rule of Count_In_Progress: finished reports
// do not count, whatever the state of their work order.
bool Any_In_Progress() {
    return operations_db().Exists("SELECT 1 FROM DO_OC_Report_Header WHERE report_status_uid IN (?)",
                                  QStringList{Shared::Report_Status_Discharge, Shared::Report_Status_Commissioning});
}

// The reports and the machines are in different databases, so the uids are fetched first and
// passed to the second query instead of being joined.
QStringList Get_MachineCodeForOCs() {
    return texts_of(database(App_Config::DB_KEL),
                    "SELECT DISTINCT Machine_Code FROM DO_KEL_machine WHERE Machine_uid IN (?)",
                    texts_of(operations_db(), "SELECT DISTINCT machine_uid FROM DO_OC_Report_Header"));
}

// "AB.12.T03.X" gives the site "AB" and the location "12.T03": parts after the third are dropped.
// "AB" alone gives an empty location.
Site_Location split_machine_code(const QString& machine_code) {
    const QStringList parts = machine_code.split('.');
    return {.siteid = parts.value(0), .location = parts.mid(1, 2).join('.')};
}

Struct_OT_List_Search Struct_OT_List_Search::of_machine(const QString& machine_code) {
    const Site_Location place = split_machine_code(machine_code);
    return {.siteid = place.siteid,
            .location = place.location,
            .excluded_status = {Shared::OT_Blocked_Status, Shared::OT_Economically_Closed_Status,
                                Shared::OT_Closed_Status}};
}

// Fields without a value are left out of the body instead of being sent as null.
QByteArray Struct_OT_List_Search::body() const {
    return Json::write(*this, Json::Nulls::left_out);
}

bool Request_OT_Find(QObject* owner, std::function<void(std::vector<DO_OT_Search>&)> on_done,
                     std::function<void(const Error_Package&)> on_error, const QByteArray& json, const QString& path) {
    const auto request = make_request(path, json);
    request->expect_list<DO_OT_Search>(owner, std::move(on_done));
    // Set after expect_list, so that this reader, which rejects an answer without its list, is the
    // one that stands.
    request->Return_Type.read = read_found;
    request->Ignore_Fields = true;
    request->on_failure(owner, std::move(on_error));
    // True means only that the request was queued; the outcome comes later through the callbacks.
    return !Request_Manager::Instance().Create_Request(request).isEmpty();
}

} // namespace DAO_OC
