#pragma once

#include <QString>

#include <array>
#include <map>

/// The levels by which the structure filter narrows a list, from the widest to the most specific.
enum class Structure_Level {
    deployment,
    machine,
    machine_template,
    system_template,
    system_template_model,
    subsystem_template,
    subsystem_model,
};

inline constexpr std::array structure_levels = {
    Structure_Level::deployment,
    Structure_Level::machine,
    Structure_Level::machine_template,
    Structure_Level::system_template,
    Structure_Level::system_template_model,
    Structure_Level::subsystem_template,
    Structure_Level::subsystem_model,
};

/// The `_id` of the row chosen at each level.
using Structure_Selection = std::map<Structure_Level, int>;
inline constexpr int not_filtered = -1;

/// "machine_template": the stem of the level's table and of its `_id`, `_uid` and `_txt` columns.
QString level_name(Structure_Level level);

/// A level that the selection lacks counts as not filtered.
int selected_id(const Structure_Selection& selection, Structure_Level level);
bool is_selected(const Structure_Selection& selection, Structure_Level level);

namespace DAO_KEL {
bool No_Filters(const Structure_Selection& selection);
inline bool All_Filter_Clear(const Structure_Selection& selection) {
    return No_Filters(selection);
}
} // namespace DAO_KEL

namespace Data_Tools {
/// All seven levels, none of them filtered.
Structure_Selection Load_Empty_Filter_List();
} // namespace Data_Tools
