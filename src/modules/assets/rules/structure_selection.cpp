/*
 * Answers questions about a selection, a map from level to chosen id, in which a missing level and
 * one that holds `not_filtered` mean the same.
 */
#include "modules/assets/rules/structure_selection.h"

#include <algorithm>

QString level_name(Structure_Level level) {
    // Indexed by the enumeration's value, so the order must follow it. The names also become part
    // of table and column names in the SQL.
    static constexpr std::array names = {
        "deployment",         "machine",        "machine_template", "system_template", "system_template_model",
        "subsystem_template", "subsystem_model"};
    return names.at(static_cast<std::size_t>(level));
}

int selected_id(const Structure_Selection& selection, Structure_Level level) {
    const auto found = selection.find(level);
    return found == selection.end() ? not_filtered : found->second;
}

bool is_selected(const Structure_Selection& selection, Structure_Level level) {
    return selected_id(selection, level) != not_filtered;
}

bool DAO_KEL::No_Filters(const Structure_Selection& selection) {
    // Also true for an empty map.
    return std::ranges::all_of(selection, [](const auto& entry) { return entry.second == not_filtered; });
}

Structure_Selection Data_Tools::Load_Empty_Filter_List() {
    Structure_Selection selection;
    // Gives every level in `structure_levels` a key, which matters to `Get_All_Filters`, as it
    // goes by the keys.
    for (const Structure_Level level : structure_levels)
        selection[level] = not_filtered;
    return selection;
}
