#pragma once

// Counts the colours of a checklist for the back end. A row has its second colour, or its first while it has no second.

#include "modules/checklists/queries/completion.h"
#include "modules/checklists/rows/colour_counters.h"
#include "modules/checklists/rows/do_cld_answer_group.h"

struct Row_States;

/// `rows` are the counted ones of the whole checklist.
DO_CLD_Answer_Group_Color_Counter count_title(DO_CLD_Answer_Group title, const Answer_Rows& rows,
                                              const Row_States& states);

/// The numbers and the jobs, without whose checklist it is.
DO_CLD_Answer_Header_Colors_Counter count_checklist(const Shared::percentage_Package& package);
