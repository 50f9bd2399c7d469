/*
 * Answers lookups on what came with the questions, and writes nothing. The picture lookups all
 * start from the query that images() builds and add their own condition, while documents_of
 * follows the links of a row into the repository of another module. A lookup for a single record
 * gives an empty optional when nothing matches.
 */
#include "modules/checklists/queries/question_lookups.h"

#include "modules/checklists/queries/tables.h"
#include "modules/documents/queries/dao_kel_repository.h"

namespace {

auto images() {
    return checklist_db().Table<DO_CLD_Answer_Row_Image>();
}

} // namespace

namespace DAO_CLD_Answer_Row_Image {

// Several rows can share a picture, and this gives one of their records. That is enough to tell
// whether a picture is still in use, as delete_images does.
std::optional<DO_CLD_Answer_Row_Image> Select_Image_By_Image_Uid(const QString& image_uid) {
    return images().Where("Image_uid = ?", image_uid).FirstOrDefault();
}

Images Select_Images_By_Answer_Row_Uid(const QString& answer_row_uid) {
    return images().Where("Answer_row_uid = ?", answer_row_uid).ToList();
}

// The condition goes through the answer rows, so it finds nothing once those are deleted.
Images Select_Images_By_Answer_Header_Uid(const QString& answer_header_uid) {
    return images().Where(row_is_of_checklist, answer_header_uid).ToList();
}

Images Select_Answer_Row_Image_Not_Downloaded() {
    return images().Where("Repository_Status <> ?", DO_repository::Repository_Status::DOWNLOADED).ToList();
}

// Counts records and not pictures: one missing picture that three rows use counts as three. The
// condition has to stay the same as that of the list above.
int count_not_downloaded() {
    return images().Where("Repository_Status <> ?", DO_repository::Repository_Status::DOWNLOADED).Count();
}

QStringList Select_Answer_Row_Images_Uids_By_Answer_Rows_Uid(const QStringList& answer_row_uids) {
    return checklist_db().Scalar<QStringList>(
        "SELECT DISTINCT Image_uid FROM DO_CLD_Answer_Row_Image WHERE Answer_row_uid IN (?)", answer_row_uids);
}

} // namespace DAO_CLD_Answer_Row_Image

namespace DAO_CLD_Answer_Row_Repository {

std::vector<DO_CLD_Answer_Row_Repository> Select_Repositorys_By_Answer_Row_Uid(const QString& answer_row_uid) {
    return checklist_db().Table<DO_CLD_Answer_Row_Repository>().Where("Answer_row_uid = ?", answer_row_uid).ToList();
}

std::vector<DO_CLD_repository> documents_of(const QString& answer_row_uid) {
    std::vector<int> ids;
    for (const DO_CLD_Answer_Row_Repository& link : Select_Repositorys_By_Answer_Row_Uid(answer_row_uid))
        ids.push_back(link.Repository_id);
    // One query for all the links. A link whose document is not there is passed over, so the
    // result can be shorter than the list of ids.
    const auto documents = DAO_KEL_repository::Select_Repositorys_By_Ids(ids);
    return std::vector<DO_CLD_repository>(documents.begin(), documents.end());
}

} // namespace DAO_CLD_Answer_Row_Repository

std::optional<DO_CLD_Dependency>
DAO_CLD_Dependency::Select_Dependency_By_Value_And_Model(const QString& last_Value,
                                                         const QString& dependence_model_uid) {
    return checklist_db()
        .Table<DO_CLD_Dependency>()
        .Where("Dependency_reference = ? AND Dependency_model_uid = ?", last_Value, dependence_model_uid)
        .FirstOrDefault();
}

std::vector<DO_CLD_Question_Row_Classification>
DAO_CLD_Row_Pending_Jobs_Master::Select_Pending_Jobs_Master_By_Question_Row_Uid(const QString& question_row_uid) {
    return checklist_db()
        .Table<DO_CLD_Question_Row_Classification>()
        .Where("Question_row_uid = ?", question_row_uid)
        .ToList();
}

std::optional<DO_OT> DAO_OT::Select_OT_By_Workorder_Code(const QString& workorder_code) {
    return checklist_db().Find<DO_OT>(workorder_code);
}
