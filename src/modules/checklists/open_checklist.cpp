/*
 * Empties the shared state of the open checklist.
 */
#include "modules/checklists/open_checklist.h"

void forget_open_checklist() {
    using namespace Shared;
    // Assigning {} nulls the header pointer and empties the containers. State added to the header
    // must be listed below, or it survives.
    const auto empty = [](auto&... members) { ((members = {}), ...); };
    empty(CLD_Answer_Header, lst_Answer_Row, lst_Answer_Row_Groups, lst_Group_Plegados);
    empty(groups_Child_Dictionary, title_Colour_List);
    empty(Lst_Answer_Filter_Selected, Lst_Conjunto_Filter_Selected, Lst_Zone_Filter_Selected,
          Lst_Priority_Filter_Selected);
    empty(lst_CLD_Photos, lst_CLD_Documents_Binary, lst_CLD_Documents_Remove);
}
