#pragma once

// What the back end sends along with the questions: pictures, documents, ranges, classifications and work orders.

#include "modules/checklists/rows/do_ot.h"
#include "modules/checklists/rows/question_references.h"
#include "modules/checklists/rows/reference_files.h"

namespace DAO_CLD_Answer_Row_Image {

using Images = std::vector<DO_CLD_Answer_Row_Image>;

std::optional<DO_CLD_Answer_Row_Image> Select_Image_By_Image_Uid(const QString& image_uid);
Images Select_Images_By_Answer_Row_Uid(const QString& answer_row_uid);
Images Select_Images_By_Answer_Header_Uid(const QString& answer_header_uid);
Images Select_Answer_Row_Image_Not_Downloaded();
int count_not_downloaded();
/// The `Image_uid` of each picture that those rows use, once.
QStringList Select_Answer_Row_Images_Uids_By_Answer_Rows_Uid(const QStringList& answer_row_uids);

} // namespace DAO_CLD_Answer_Row_Image

namespace DAO_CLD_Answer_Row_Repository {

std::vector<DO_CLD_Answer_Row_Repository> Select_Repositorys_By_Answer_Row_Uid(const QString& answer_row_uid);
/// The documents behind those links, as far as the repository has them.
std::vector<DO_CLD_repository> documents_of(const QString& answer_row_uid);

} // namespace DAO_CLD_Answer_Row_Repository

namespace DAO_CLD_Dependency {
/// `last_Value` is the first answer of the parent row.
std::optional<DO_CLD_Dependency> Select_Dependency_By_Value_And_Model(const QString& last_Value,
                                                                      const QString& dependence_model_uid);
} // namespace DAO_CLD_Dependency

namespace DAO_CLD_Row_Pending_Jobs_Master {
std::vector<DO_CLD_Question_Row_Classification>
Select_Pending_Jobs_Master_By_Question_Row_Uid(const QString& question_row_uid);
} // namespace DAO_CLD_Row_Pending_Jobs_Master

namespace DAO_OT {
std::optional<DO_OT> Select_OT_By_Workorder_Code(const QString& workorder_code);
} // namespace DAO_OT
