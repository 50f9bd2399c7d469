/*
 * Joins the codes of the rows and titles in the list's data, drawn or not; any other kind of item
 * makes the reference cast throw.
 */
#include "answering.h"

#include "screens/checklists/answers/list/gh_filter_campos.h"

QString Answering::listed() {
    QStringList codes;
    for (const auto& item : GH_Filter_Campos::Instance()->pnl_Scroll.Get_Data()) {
        const auto* row = dynamic_cast<DO_CLD_Answer_Row*>(item.get());
        codes << (row ? row->Mprev_code : dynamic_cast<DO_CLD_Answer_Group&>(*item).Mprev_code);
    }
    return codes.join(' ');
}
