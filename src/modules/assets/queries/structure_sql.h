#pragma once

// The SQL that turns a selection of the structure filter into the rows that it reaches. The only values in these texts
// are the selected identifiers, which are numbers.

#include "modules/assets/rules/structure_selection.h"

namespace DAO_KEL {

/// "FROM ... WHERE ...": every path from a wind farm down to the level `listed` that agrees with the whole selection.
/// Each level's table stands under its name followed by "_table".
///
/// A path always runs through a system, so a turbine without systems is on none. It needs a subsystem only when a
/// subsystem level is selected; otherwise those levels are NULL where a system has no subsystem.
QString Get_Default_Query(const Structure_Selection& selection,
                          Structure_Level listed = Structure_Level::subsystem_model);

} // namespace DAO_KEL

/// Spare parts, alarms or documents: a table whose rows are attached to the structure by one link table for each level.
struct Catalogue {
    /// The end of the tables' names: "alarm" for DO_KEL_alarm, DO_KEL_machine_alarm and their column `alarm_id`.
    QString name;

    QString table() const { return "DO_KEL_" + name; }
    QString link_table(const QString& level) const { return "DO_KEL_" + level + '_' + name; }
    QString id_column() const { return name + "_id"; }

    /// Selects the ids that are attached to the rows of `level` which the selection reaches.
    QString ids_linked_at(Structure_Level level, const Structure_Selection& selection) const;

    /// Selects the ids that apply through templates and models: those attached at the most specific one that is
    /// selected, or below it. Choosing a wind farm, a turbine or a technology leaves out no level.
    QString ids_linked_to_templates(const Structure_Selection& selection) const;

    /// Selects the rows that apply, in the table's order; without a selection, every row, attached or not.
    /// `also` is a further condition for the rows of a selection.
    QString rows_that_apply(const Structure_Selection& selection, const QString& also = "1") const;
};
