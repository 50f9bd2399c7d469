#pragma once

#include "core/singleton.h"
#include "modules/checklists/rows/do_cld_answer_row.h"

#include <functional>

// What follows an answer, whether it was given in the list or in the editor.

/// For the parts of the answer scene that show the answers.
class Answer_Events : public Singleton<Answer_Events> {
    Q_OBJECT

signals:
    /// The rows as they are now in the table: the one answered, then its emptied dependants.
    void stored(const Answer_Rows& rows, bool from_editor);
};

namespace CLD_Tools {

enum class Answer_Outcome {
    stored,
    editor_opened, ///< for what the colour demands; nothing is stored
    failed,        ///< nothing is stored, and the user has been told
};

/// Stores and sends the answer, empties the row's dependants and has the scene follow. An answer
/// that lacks something goes to the editor instead. With `reset_Photos`, it then offers to remove the row's photos.
Answer_Outcome Answer_Click_Actions(const DO_CLD_Answer_Row& row, bool reset_Photos);

/// The same for the editor, which has checked the answer, and whose photos are stored with it. False on a failure.
bool store_from_editor(const DO_CLD_Answer_Row& row);

} // namespace CLD_Tools

/// Asks before an answer takes another colour, saying that its `comment` goes with it where it has one. Both actions
/// are dropped with the owner.
void confirm_colour_change(QObject* owner, const QString& comment, std::function<void()> on_yes,
                           std::function<void()> on_no = {});

/// Whether the open checklist has been closed, and so takes no more answers.
bool is_checklist_closed();

/// Has the answer list come back to where it stands, after a visit to another scene.
void keep_list_position();
