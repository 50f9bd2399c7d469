/*
 * Brings the download states of the operations tables into line with the images held in the
 * instruction binary database. The uids of the stored images are read first and then matched
 * against the uids that the rows name. `Update_Template_Rows` and
 * `Update_Personal_Protective_Equipment` mark single rows, and `Update_Instruction_Status` derives
 * the states of the catalogue group, the reports and the templates. The template state is computed
 * from the state of its steps, not from the stored images, so it is only as fresh as the last
 * update of those steps.
 */
#include "modules/operations/download/image_states.h"

#include "modules/operations/queries/dao_oc_templates.h"
#include "modules/operations/queries/tables.h"
#include "sync/binaries/dao_binary.h"

#include <QHash>
#include <QSet>

namespace {

constexpr int downloaded = int(Repository_Status::DOWNLOADED);
constexpr int not_downloaded = int(Repository_Status::NOT_DOWNLOADED);

QStringList stored_images() {
    return DAO_Binary::Select_Binary_Uids_By_DataBase(App_Config::DB_Instruction_Binary);
}

/// An image that a report names.
struct Report_Image {
    RECORD_BEGIN(Report_Image);
    FIELD(QString, report_header_uid);
    FIELD(QString, image_uid);
    RECORD_END();
};

void update_catalogue_group(SQLiteConnection& db) {
    DAO_OC_EPI_Group::the_group();
    // `IS NOT` also matches a null status, which `<>` would pass over, so a row that never got a
    // status keeps the group incomplete. Two empty catalogues count as complete.
    const bool complete = !db.Exists("SELECT 1 FROM DO_OC_Epi WHERE repository_status IS NOT ?", downloaded) &&
                          !db.Exists("SELECT 1 FROM DO_OC_Loto_Tool WHERE repository_status IS NOT ?", downloaded);
    db.Execute("UPDATE DO_OC_EPI_Group SET repository_group_status = ?", complete ? downloaded : not_downloaded);
}

/// A report whose every illustration and photo is stored becomes downloaded. One that lacks some keeps its state,
/// which the download of the missing ones sets.
void update_reports(SQLiteConnection& db, const QSet<QString>& stored) {
    // The photos' and steps' own status columns are not consulted: what counts is whether the uid
    // is in `stored`. `UNION` drops repeated pairs, so an image used by several steps of a report
    // is checked once.
    const auto images = db.Query<Report_Image>(
        "SELECT g.report_header_uid AS report_header_uid, r.template_row_img AS image_uid FROM DO_OC_Report_Row r "
        "JOIN DO_OC_Report_Group g ON g.report_group_uid = r.report_group_uid "
        "WHERE r.template_row_img IS NOT NULL AND r.template_row_img <> '' "
        "UNION SELECT g.report_header_uid, p.binary_uid FROM DO_OC_Report_Row_Photo p "
        "JOIN DO_OC_Report_Row r ON r.report_row_uid = p.report_row_uid "
        "JOIN DO_OC_Report_Group g ON g.report_group_uid = r.report_group_uid");
    QSet<QString> lacking;
    for (const Report_Image& image : images)
        if (!stored.contains(image.image_uid))
            lacking.insert(image.report_header_uid);
    // With reports A, B and C of which only B lacks an image, A and C become downloaded and B is
    // not touched. A report that names no image is never in `lacking`, so it becomes downloaded
    // too.
    db.Execute("UPDATE DO_OC_Report_Header SET repository_group_status = ? WHERE report_header_uid NOT IN (?)",
               downloaded, lacking.values());
}

/// A template is downloaded when every step that has an illustration says so.
void update_templates(SQLiteConnection& db) {
    // Unlike the reports, a template can also fall back to not downloaded here. The values bind in
    // the order of the question marks: the status compared, the result when a step lacks its
    // picture, the result otherwise.
    db.Execute("UPDATE DO_OC_Template_Header SET repository_group_status = CASE WHEN template_header_uid IN "
               "(SELECT template_header_uid FROM DO_OC_Template_Row WHERE template_row_img IS NOT NULL AND "
               "template_row_img <> '' AND repository_status IS NOT ?) THEN ? ELSE ? END",
               downloaded, not_downloaded, downloaded);
}

} // namespace

namespace Operation_Images {

void Update_Instruction_Status() {
    // Read before the transaction on the operations database opens, so all three updates below
    // work from one list.
    const QStringList images = stored_images();
    const QSet<QString> stored(images.begin(), images.end());
    auto& db = operations_db();
    db.RunInTransaction([&] {
        update_catalogue_group(db);
        update_reports(db, stored);
        update_templates(db);
    });
}

// Only raises states: a step whose picture is not stored keeps the status it has.
void Update_Template_Rows() {
    operations_db()
        .Table<DO_OC_Template_Row>()
        .Where("template_row_img IN (?)", stored_images())
        .Set("repository_status = ?", downloaded);
}

void Update_Personal_Protective_Equipment() {
    operations_db()
        .Table<DO_OC_Personal_Protective_Equipment>()
        .Where("personal_protective_equipment_img IN (?)", stored_images())
        .Set("repository_status = ?", downloaded);
}

} // namespace Operation_Images
