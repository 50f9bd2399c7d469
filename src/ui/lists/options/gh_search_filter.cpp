/*
 * Filters rows as the user types, passing the matches in their order to the callback from Init.
 * Edits before Init do nothing.
 */
#include "ui/lists/options/gh_search_filter.h"

#include "core/words.h"

GH_Search_Filter::GH_Search_Filter() {
    IF_Search.set_symbol("search");
    IF_Search.set_placeholder(word("txt_Search_Options"));
    connect(&IF_Search, &Input::edited, this, &GH_Search_Filter::IF_Search_OnValueChanged);
}

void GH_Search_Filter::Init(Update_Filter_List update_list, Listables items) {
    update_list_ = std::move(update_list);
    items_ = std::move(items);
}

void GH_Search_Filter::IF_Search_OnValueChanged() {
    if (!update_list_)
        return;
    Listables found;
    // Starts from the full set each time, so deleting a letter brings rows back.
    for (const auto& item : items_)
        if (item->Get_Text().contains(IF_Search.text(), Qt::CaseInsensitive))
            found.push_back(item);
    update_list_(found);
}
