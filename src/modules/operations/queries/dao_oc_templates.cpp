/*
 * Reads and updates the templates, their phases and steps, and the catalogues of equipment and
 * tools linked to them. No function keeps anything between calls. Those that return VDO rows run
 * their query first, then pass the result through with_images, which gets the pictures with a
 * separate read of the binaries by way of images_of. The status updates of items and steps work
 * from the other end: they start from a picture's uid and mark the rows that name it. The state of
 * a template header and that of the picture group are columns of their own, written by separate
 * functions, so marking a step or an item leaves them unchanged.
 */
#include "modules/operations/queries/dao_oc_templates.h"

#include "core/new_uid.h"
#include "core/rows/column_of.h"
#include "modules/operations/queries/tables.h"
#include "sync/binaries/dao_binary.h"

#include <QHash>

namespace {

/// The contents of those images that are on the device, by uid.
QHash<QString, QByteArray> images_of(const QStringList& image_uids) {
    QHash<QString, QByteArray> found;
    // A row without a picture has a null, empty or blank uid. Those are dropped here, but a uid
    // that is kept goes on untrimmed, so that it still matches the row it came from.
    QStringList wanted;
    for (const QString& uid : image_uids)
        if (!uid.trimmed().isEmpty())
            wanted += uid;
    // With no uid left to look for, the binaries are not queried at all.
    if (wanted.isEmpty())
        return found;
    // The selected rows belong to this loop alone, so the contents can be moved out of them
    // instead of copied.
    for (DO_Binary& binary : DAO_Binary::Select_Binaries_By_Uids(wanted, App_Config::DB_Instruction_Binary))
        found.insert(binary.Binary_uid, std::move(binary.Binary));
    return found;
}

/// An item whose image is not on the device is given none.
template <class View, class Image>
std::vector<View> with_images(std::vector<View> views, Image image_of) {
    // The uids are collected first so that one query serves the whole list, instead of one for
    // each item. `image_of` points to the member that holds the picture's uid, since each row type
    // names it differently.
    QStringList uids;
    for (const View& view : views)
        uids += view.*image_of;
    const auto images = images_of(uids);
    // The views are filled in place, so the order given by the query is kept. A uid that was not
    // found yields a null QByteArray, and two items that name the same picture both get it,
    // because value() leaves the entry in the hash.
    for (View& view : views)
        view.binary = images.value(view.*image_of);
    return views;
}

// The status columns hold the enumerator's number, so changing the value of an enumerator changes
// what the rows already stored mean.
int number(Repository_Status status) {
    return static_cast<int>(status);
}

} // namespace

namespace DAO_OC_EPI {

// The link table ties items to templates, so one catalogue item can serve several templates. The
// inner join leaves out a link whose item is not stored.
std::vector<VDO_OC_Epi> Select_VDO_Epi_Tool_By_Header_Uid(const QString& template_header_uid) {
    return with_images(
        operations_db().Query<VDO_OC_Epi>("SELECT DO_OC_Epi.* FROM DO_OC_Epi INNER JOIN DO_OC_Template_Header_Epi "
                                          "ON DO_OC_Epi.epi_uid = DO_OC_Template_Header_Epi.epi_uid "
                                          "WHERE DO_OC_Template_Header_Epi.template_header_uid = ?",
                                          template_header_uid),
        &VDO_OC_Epi::epi_img_uid);
}

// The match is on the picture and not on the item, so every item that shares the picture changes
// state together.
void Update_Epi_By_Epi_Img(const QString& image_uid, Repository_Status status) {
    operations_db().Table<DO_OC_Epi>().Where("epi_img_uid = ?", image_uid).Set("repository_status = ?", number(status));
}

void Update_Epis_Repository_Status(const QStringList& binary_uids) {
    operations_db()
        .Table<DO_OC_Epi>()
        .Where("epi_img_uid IN (?)", binary_uids)
        .Set("repository_status = ?", number(Repository_Status::DOWNLOADED));
}

} // namespace DAO_OC_EPI

namespace DAO_OC_EPI_Group {

// Finds the group or creates it. The read and the insert share one transaction, so that no other
// write comes between finding the table empty and filling it, which could leave two groups.
DO_OC_EPI_Group the_group() {
    auto& db = operations_db();
    // Declared outside the lambda because the result must outlive the transaction. Both ways
    // through the lambda leave it filled, which is what allows the dereference at the end.
    std::optional<DO_OC_EPI_Group> group;
    db.RunInTransaction([&] {
        group = db.Table<DO_OC_EPI_Group>().FirstOrDefault();
        if (group)
            return;
        group.emplace();
        group->epi_group_uid = new_uid();
        group->epi_group_name = DO_OC_EPI_Group::name;
        // A new group starts as not downloaded, so Get_EPIS_Group_List(DOWNLOADED) returns it
        // until its state is updated.
        group->repository_group_status = Repository_Status::NOT_DOWNLOADED;
        db.Insert(*group);
    });
    return *group;
}

// Takes no uid and sets no condition: every row of the table is updated. That fits a table in
// which the_group keeps a single row.
void Update_EPI_Group_By_EPI_Group_Uid(Repository_Status status) {
    operations_db().Table<DO_OC_EPI_Group>().Set("repository_group_status = ?", number(status));
}

// IS NOT also matches a row whose status is NULL. With <> the comparison would give NULL and that
// row would be left out.
std::vector<DO_OC_EPI_Group> Get_EPIS_Group_List(Repository_Status other_than) {
    return operations_db()
        .Table<DO_OC_EPI_Group>()
        .Where("repository_group_status IS NOT ?", number(other_than))
        .ToList();
}

} // namespace DAO_OC_EPI_Group

namespace DAO_OC_Loto_Tool {

namespace {
// Shared by the two selects below, so that both choose the same tools and differ only in whether
// pictures are added.
const QString of_template = "SELECT DO_OC_Loto_Tool.* FROM DO_OC_Loto_Tool INNER JOIN DO_OC_Template_Header_Loto_Tool "
                            "ON DO_OC_Loto_Tool.loto_tool_uid = DO_OC_Template_Header_Loto_Tool.loto_tool_uid "
                            "WHERE DO_OC_Template_Header_Loto_Tool.template_header_uid = ?";
}

std::vector<VDO_OC_Loto_Tool> Select_VDO_Loto_Tool_By_Header_Uid(const QString& template_header_uid) {
    return with_images(operations_db().Query<VDO_OC_Loto_Tool>(of_template, template_header_uid),
                       &VDO_OC_Loto_Tool::loto_tool_img_uid);
}

// The same tools without their pictures, for callers that need only the rows; the binaries are not
// read.
std::vector<DO_OC_Loto_Tool> Select_Loto_Tool_By_Header_Uid(const QString& template_header_uid) {
    return operations_db().Query<DO_OC_Loto_Tool>(of_template, template_header_uid);
}

void Update_Loto_Tool_By_Loto_Tool_Img(const QString& image_uid, Repository_Status status) {
    operations_db()
        .Table<DO_OC_Loto_Tool>()
        .Where("loto_tool_img_uid = ?", image_uid)
        .Set("repository_status = ?", number(status));
}

void Update_Loto_Repository_Status(const QStringList& binary_uids) {
    operations_db()
        .Table<DO_OC_Loto_Tool>()
        .Where("loto_tool_img_uid IN (?)", binary_uids)
        .Set("repository_status = ?", number(Repository_Status::DOWNLOADED));
}

// The list names the templates to keep, not those to remove: links of any template missing from it
// are deleted. The tools themselves stay in the catalogue.
void Delete_Template_Header_Loto_Tool_Not_Template_Header_Uids(const QStringList& template_header_uids) {
    operations_db()
        .Table<DO_OC_Template_Header_Loto_Tool>()
        .Where("template_header_uid NOT IN (?)", template_header_uids)
        .Delete();
}

} // namespace DAO_OC_Loto_Tool

namespace DAO_OC_Personal_Protective_Equipment {

std::vector<VDO_OC_Personal_Protective_Equipment>
Select_VDO_Personal_Protective_Equipment_By_Header_Uid(const QString& template_header_uid) {
    // Here the column that holds the picture's uid is personal_protective_equipment_img, without
    // the _uid ending that the other two catalogues use.
    return with_images(operations_db().Query<VDO_OC_Personal_Protective_Equipment>(
                           "SELECT DO_OC_Personal_Protective_Equipment.* FROM DO_OC_Personal_Protective_Equipment "
                           "INNER JOIN DO_OC_Template_Header_Personal_Protective_Equipment "
                           "ON DO_OC_Personal_Protective_Equipment.personal_protective_equipment_uid = "
                           "DO_OC_Template_Header_Personal_Protective_Equipment.personal_protective_equipment_uid "
                           "WHERE DO_OC_Template_Header_Personal_Protective_Equipment.template_header_uid = ?",
                           template_header_uid),
                       &VDO_OC_Personal_Protective_Equipment::personal_protective_equipment_img);
}

void Update_Personal_Protective_Equipment_By_Personal_Protective_Equipment_Img(const QString& image_uid,
                                                                               Repository_Status status) {
    operations_db()
        .Table<DO_OC_Personal_Protective_Equipment>()
        .Where("personal_protective_equipment_img = ?", image_uid)
        .Set("repository_status = ?", number(status));
}

} // namespace DAO_OC_Personal_Protective_Equipment

namespace DAO_OC_Template_Group {

std::vector<DO_OC_Template_Group> Select_Template_Groups_By_Template_Header_Uid(const QString& template_header_uid) {
    return operations_db()
        .Table<DO_OC_Template_Group>()
        .Where("template_header_uid = ?", template_header_uid)
        .OrderBy("template_group_order")
        .ToList();
}

} // namespace DAO_OC_Template_Group

namespace DAO_OC_Template_Header {

std::optional<DO_OC_Template_Header> Select_Template_Header_By_Uid(const QString& template_header_uid) {
    return operations_db().Table<DO_OC_Template_Header>().Where_Key(template_header_uid).FirstOrDefault();
}

// The ids are passed as a list of decimal texts, so 7 and 12 become "7" and "12". No order is
// asked for, and an id given twice does not bring its templates twice.
std::vector<DO_OC_Template_Header> Get_Headers_Master(const std::vector<int>& repository_ids) {
    QStringList ids;
    for (const int id : repository_ids)
        ids += QString::number(id);
    return operations_db().Table<DO_OC_Template_Header>().Where("repository_id IN (?)", ids).ToList();
}

// As with the picture group, a header whose status is NULL counts as being in another state and is
// returned.
std::vector<DO_OC_Template_Header> Select_Template_Header_Status_By_Status_Uid(Repository_Status other_than) {
    return operations_db()
        .Table<DO_OC_Template_Header>()
        .Where("repository_group_status IS NOT ?", number(other_than))
        .ToList();
}

void Update_Template_Header_Status_By_Template_Header_Uid(const QString& template_header_uid,
                                                          Repository_Status status) {
    operations_db()
        .Table<DO_OC_Template_Header>()
        .Where_Key(template_header_uid)
        .Set("repository_group_status = ?", number(status));
}

} // namespace DAO_OC_Template_Header

namespace DAO_OC_Template_Row {

// Sorted by phase first and by step within it: step 9 of phase 1 comes before step 1 of phase 2.
// The inner join leaves out a step whose phase is not stored.
std::vector<VDO_OC_Template_Row> Select_Template_Rows_By_Template_Header_Uid(const QString& template_header_uid) {
    auto steps =
        with_images(operations_db().Query<VDO_OC_Template_Row>(
                        "SELECT DO_OC_Template_Row.* "
                        "FROM DO_OC_Template_Row INNER JOIN DO_OC_Template_Group "
                        "ON DO_OC_Template_Row.template_group_uid = DO_OC_Template_Group.template_group_uid "
                        "WHERE DO_OC_Template_Row.template_header_uid = ? "
                        "ORDER BY DO_OC_Template_Group.template_group_order, DO_OC_Template_Row.template_row_order",
                        template_header_uid),
                    &VDO_OC_Template_Row::template_row_img);
    // The query returns only the columns of the step, so the phase descriptions are read apart and
    // matched by uid. Only phases of this same template are in the hash; a step tied to a phase of
    // another template gets an empty description.
    QHash<QString, QString> phases;
    for (const DO_OC_Template_Group& group :
         DAO_OC_Template_Group::Select_Template_Groups_By_Template_Header_Uid(template_header_uid))
        phases.insert(group.template_group_uid, group.template_group_description);
    for (VDO_OC_Template_Row& step : steps)
        step.template_group_description = phases.value(step.template_group_uid);
    return steps;
}

// Both tests are needed: NULL IS NOT '' is true, so the second alone would let through steps that
// have no picture uid.
std::vector<DO_OC_Template_Row>
Select_Template_Rows_With_Image_By_Template_Header_Uid(const QString& template_header_uid) {
    return operations_db()
        .Table<DO_OC_Template_Row>()
        .Where("template_header_uid = ? AND template_row_img IS NOT NULL AND template_row_img IS NOT ''",
               template_header_uid)
        .ToList();
}

// The steps of a single phase, so their own order is enough and no join is needed.
std::vector<DO_OC_Template_Row>
Select_Template_Rows_By_Template_Header_Uid_And_Group_Uid(const QString& template_header_uid,
                                                          const QString& template_group_uid) {
    return operations_db()
        .Table<DO_OC_Template_Row>()
        .Where("template_header_uid = ? AND template_group_uid = ?", template_header_uid, template_group_uid)
        .OrderBy("template_row_order")
        .ToList();
}

// Not limited to one template: steps of different templates that show the same picture are all
// marked.
void Update_Template_Row_Status_By_Template_Row_Img(const QString& image_uid, Repository_Status status) {
    operations_db()
        .Table<DO_OC_Template_Row>()
        .Where("template_row_img = ?", image_uid)
        .Set("repository_status = ?", number(status));
}

} // namespace DAO_OC_Template_Row

namespace DAO_Template_Header_Classification {

std::vector<DO_Template_Header_Classification>
Select_Template_Header_Classification_By_Template_Header_Uid(const QString& template_header_uid) {
    return operations_db()
        .Table<DO_Template_Header_Classification>()
        .Where("template_header_uid = ?", template_header_uid)
        .ToList();
}

// Keeps the classifications of the listed templates and deletes the rest, so the caller has to
// pass every template it wants to keep. The next function does the reverse and deletes those of
// the listed ones.
void Delete_Template_Header_Classification_Not_Template_Header_Uids(const QStringList& template_header_uids) {
    operations_db()
        .Table<DO_Template_Header_Classification>()
        .Where("template_header_uid NOT IN (?)", template_header_uids)
        .Delete();
}

void Delete_Template_Header_Classification_By_Template_Header_Uids(const QStringList& template_header_uids) {
    operations_db()
        .Table<DO_Template_Header_Classification>()
        .Where("template_header_uid IN (?)", template_header_uids)
        .Delete();
}

} // namespace DAO_Template_Header_Classification
