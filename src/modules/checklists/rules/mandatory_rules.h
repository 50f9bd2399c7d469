#pragma once

// An answer is accepted only with what its colour demands: a comment, a photo, a pending job. These rules say what is
// lacking, and leave it to the screens to show it. The colour that decides is the second of a double row, once it has
// one, and otherwise the first.

#include "modules/checklists/rows/do_cld_answer_row.h"

namespace CLD_Tools {

enum class Type_To_Validate { photo, commment };

bool Is_Mandatory_Data_Colour(const QString& colour, Type_To_Validate type, const DO_CLD_Answer_Row& row);
/// Whether the row's own answer makes it mandatory.
bool Validate_Fields(Type_To_Validate type, const DO_CLD_Answer_Row& row);

struct Missing_Data {
    bool comment = false;
    bool photo = false;

    bool operator==(const Missing_Data&) const = default;
};

Missing_Data Data_Mandatory(const DO_CLD_Answer_Row& row);
/// For an answer given outside the editor: what to open the editor for, or nothing when the answer can be stored as it
/// is. With neither a comment nor a photo missing, it is the pending job.
std::optional<Missing_Data> left_for_editor(const DO_CLD_Answer_Row& row);

/// What the editor of a row holds at the moment.
struct Answer_Draft {
    QString first_colour = {};
    QString second_colour = {};
    QString main_comment = {};
    QString second_comment = {}; ///< the box of a simple dependent row, and of a double row's second answer
};

/// A second colour is needed only after a red first one.
bool HasColorInformed(const Answer_Draft& draft, const DO_CLD_Answer_Row& row);

struct Comment_Check {
    enum class Box { main, second };

    bool valid;
    Box box; ///< the one to frame: in red unless valid

    bool operator==(const Comment_Check&) const = default;
};

Comment_Check ValidateComment(const Answer_Draft& draft, const DO_CLD_Answer_Row& row);
/// It counts the photos that the editor has taken or marked for removal (see open_checklist.h).
bool ValidatePhoto(const Answer_Draft& draft, const DO_CLD_Answer_Row& row);
bool ValidatePendingJob(const Answer_Draft& draft, const DO_CLD_Answer_Row& row);

struct Accept_Check {
    /// The keys of the dialog that says what is lacking.
    struct Refusal {
        QString title;
        QString message;
    };

    Comment_Check comment;
    bool photo_valid;               ///< the photo panel is outlined unless it is
    std::optional<Refusal> refusal; ///< nothing when the answer can be stored
};

/// All three checks together.
Accept_Check MandatoryFieldsInformed(const Answer_Draft& draft, const DO_CLD_Answer_Row& row);

} // namespace CLD_Tools
