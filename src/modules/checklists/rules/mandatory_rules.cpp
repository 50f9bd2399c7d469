/*
 * Decides whether an answer comes with the comment, photo and job that its colour demands. The
 * same demand, read from the row's mandatory columns, is checked in two situations:
 * `Data_Mandatory` and `left_for_editor` look at the row as it is, while the `Validate` functions
 * look at a draft in the editor. `MandatoryFieldsInformed` joins the latter into one verdict with
 * the dialog to show.
 */
#include "modules/checklists/rules/mandatory_rules.h"

#include "modules/checklists/open_checklist.h"
#include "modules/checklists/queries/dao_cld_answer_row_photo.h"

namespace CLD_Tools {
namespace {

using Row = DO_CLD_Answer_Row;
using enum Type_To_Validate;

// Returns a reference to one of its arguments, so these must outlive the use of the result.
const QString& deciding_colour(const QString& first, const QString& second, const Row& row) {
    return row.is_double() && !second.isEmpty() ? second : first;
}

const QString& deciding_colour(const Answer_Draft& draft, const Row& row) {
    return deciding_colour(draft.first_colour, draft.second_colour, row);
}

bool lacks_job(const Row& row) {
    return row.needs_job_when_red() && !row.Is_Pending_Job_Created;
}

// Counts both the photos just taken and the enabled ones in the store, less those marked for
// removal. The shared lists are not filtered by row, so they must belong to the row being checked.
bool a_photo_will_remain(const Row& row) {
    using Photo = DO_CLD_Answer_Row_Photo;
    const auto stays = [](const Photo& stored) {
        return std::ranges::count(Shared::lst_CLD_Documents_Remove, stored.Answer_row_photo_uid,
                                  &Photo::Answer_row_photo_uid) == 0;
    };
    return std::ranges::any_of(Shared::lst_CLD_Photos, stays) ||
           std::ranges::any_of(DAO_CLD_Answer_Row_Photo::enabled_photos_of(row.Answer_row_uid), stays);
}

// Each flag is also true when the thing is not demanded. The job comes last, so its dialog appears
// once comment and photo are in order.
std::optional<Accept_Check::Refusal> refusal_for(bool has_comment, bool has_photo, bool has_job) {
    if (!has_comment && !has_photo)
        return {{"txt_Title_Comentarios_Popup", "txt_Message_Comentario_Foto_Popup"}};
    if (!has_photo)
        return {{"txt_Title_PhotoMandatory_Popup", "txt_Message_PhotoMandatory_Popup"}};
    if (!has_comment)
        return {{"txt_Title_CommentMandatory_Popup", "txt_Message_CommentMandatory_Popup"}};
    if (!has_job)
        return {{"txt_Aviso", "txt_Trabajo_Pendiente_Obligatorio"}};
    return std::nullopt;
}

} // namespace

bool Is_Mandatory_Data_Colour(const QString& colour, Type_To_Validate type, const Row& row) {
    const QString& column = type == photo ? row.Mandatory_photo_data : row.Mandatory_comment_data;
    // An answer without a colour demands nothing.
    return !colour.isEmpty() && MandatoryData::read(column).asks_for(colour);
}

bool Validate_Fields(Type_To_Validate type, const Row& row) {
    return Is_Mandatory_Data_Colour(deciding_colour(row.Answer_category_1, row.Answer_category_2, row), type, row);
}

Missing_Data Data_Mandatory(const Row& row) {
    // The store is asked for photos only when the colour demands one.
    return {.comment = Validate_Fields(commment, row) && row.Answer_comment.isEmpty(),
            .photo = Validate_Fields(photo, row) &&
                     !DAO_CLD_Answer_Row_Photo::Is_Answer_Row_Photo_By_Answer_Row_Uid(row.Answer_row_uid)};
}

std::optional<Missing_Data> left_for_editor(const Row& row) {
    const Missing_Data missing = Data_Mandatory(row);
    // Either colour counts here, so a red first answer still calls for its job when the second is
    // yellow.
    const bool any_red = row.Answer_category_1 == Colour::red || row.Answer_category_2 == Colour::red;
    if (missing.comment || missing.photo || (any_red && lacks_job(row)))
        return missing;
    return std::nullopt;
}

bool HasColorInformed(const Answer_Draft& draft, const Row& row) {
    // Any other first colour of a double row suffices by itself, even if a second answer is open.
    const bool needs_second = row.is_double() && draft.first_colour == Colour::red;
    return !is_blank(needs_second ? draft.second_colour : draft.first_colour);
}

Comment_Check ValidateComment(const Answer_Draft& draft, const Row& row) {
    using Box = Comment_Check::Box;
    // A simple dependent row has its comment in the second box, so text in the main one does not
    // count for it.
    const bool only_second_counts = row.is_simple_dependant();
    // A comment that is present is valid whether or not it was demanded, so the colour is looked
    // at only when there is none.
    if (!draft.second_comment.isEmpty() || (!only_second_counts && !draft.main_comment.isEmpty()))
        return {true, row.is_double() ? Box::second : Box::main};
    return {!Is_Mandatory_Data_Colour(deciding_colour(draft, row), commment, row),
            only_second_counts ? Box::second : Box::main};
}

bool ValidatePhoto(const Answer_Draft& draft, const Row& row) {
    // The photos are gone through only if the colour demands one.
    return !Is_Mandatory_Data_Colour(deciding_colour(draft, row), photo, row) || a_photo_will_remain(row);
}

bool ValidatePendingJob(const Answer_Draft& draft, const Row& row) {
    return !lacks_job(row) || deciding_colour(draft, row) != Colour::red;
}

Accept_Check MandatoryFieldsInformed(const Answer_Draft& draft, const Row& row) {
    // The checks all run before a refusal is chosen, because the screen marks the comment and the
    // photo separately. If both are demanded and only the comment is there, `photo_valid` is false
    // and the photo dialog is named.
    const Comment_Check comment = ValidateComment(draft, row);
    const bool photo_valid = ValidatePhoto(draft, row);
    return {comment, photo_valid, refusal_for(comment.valid, photo_valid, ValidatePendingJob(draft, row))};
}

} // namespace CLD_Tools
