/*
 * Selects the button while its filter has choices; several choices show one general word, except
 * for statuses.
 */
#include "screens/checklists/answers/filters/gh_filter_campos_item.h"

#include "core/words.h"

void GH_Filter_Campos_Item::show_choices() {
    const QStringList choices = choices_of(filter_);
    set_selected(!choices.isEmpty());
    set_text(choices.size() > 1 && filter_ != Row_Filter::status ? word("txt_Multiseleccion") : choices.join(", "));
}
