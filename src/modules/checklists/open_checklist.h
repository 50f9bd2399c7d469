#pragma once

// What is known of the open checklist. It outlives the answer scene, so that a visit to another scene loses nothing.

#include "core/run_state.h"
#include "modules/checklists/rows/do_cld_answer_header.h"
#include "modules/checklists/rows/do_cld_answer_row_photo.h"
#include "modules/checklists/rows/list_rows.h"
#include "modules/checklists/rows/question_references.h"
#include "sync/binaries/do_binary.h"

#include <QHash>

/// For the uid of each title: the title itself and, depth first, every group under it.
using Groups_By_Title = QHash<QString, Answer_Groups>;

namespace Shared {

RUN_STATE(std::shared_ptr<DO_CLD_Answer_Header>, CLD_Answer_Header, nullptr);
RUN_STATE(Shared_Answer_Rows, lst_Answer_Row, );
RUN_STATE(Answer_Groups, lst_Answer_Row_Groups, ); ///< its titles
RUN_STATE(Answer_Groups, lst_Group_Plegados, );    ///< the folded ones

/// By the uid of a checklist, open or not.
using Groups_By_Checklist = QHash<QString, Groups_By_Title>;
RUN_STATE(Groups_By_Checklist, groups_Child_Dictionary, );

/// By the uid of a title: how many of its rows are green, red, blue, yellow, white and unanswered.
using Colours_By_Title = QHash<QString, std::array<int, 6>>;
RUN_STATE(Colours_By_Title, title_Colour_List, );

// The options chosen in its four filters.
RUN_STATE(std::vector<DO_CLD_Answer_Filter>, Lst_Answer_Filter_Selected, );
RUN_STATE(Answer_Groups, Lst_Conjunto_Filter_Selected, );
RUN_STATE(std::vector<DO_CLD_Question_Row_Zone>, Lst_Zone_Filter_Selected, );
RUN_STATE(std::vector<DO_CLD_Question_Resolution_Priority>, Lst_Priority_Filter_Selected, );

// What the editor of a row holds until it is accepted: the new photos, their contents, and the photos to remove.
RUN_STATE(Answer_Photos, lst_CLD_Photos, );
RUN_STATE(std::vector<DO_Binary>, lst_CLD_Documents_Binary, );
RUN_STATE(Answer_Photos, lst_CLD_Documents_Remove, );

/// The classification that a question proposes for the pending job being raised from it.
RUN_STATE(std::optional<DO_CLD_Question_Row_Classification>, Pending_Jobs_Master_CLD, );

} // namespace Shared

/// Puts all of it back as it was at the start, except the proposed classification.
void forget_open_checklist();
