/*
 * Writes the SQL that lists the choices of one filter level and queues it on the `DB_KEL`
 * database. `Get_Filtered_Filter` picks between two texts: rows in use when nothing is selected,
 * or rows on the paths that `Get_Default_Query` joins when something is. The functions for single
 * levels only fix the level and pass through it. `Get_All_Filters` stands apart: it takes its rows
 * from `DAO_Listable` and looks only at which levels the selection holds.
 */
#include "modules/assets/queries/filter_choices.h"

#include "core/app_config.h"
#include "db/queues/dbmanager.h"
#include "modules/assets/queries/dao_listable.h"
#include "modules/assets/queries/structure_sql.h"

namespace DAO_KEL {
namespace {

using enum Structure_Level;

/// The joins whose rows, when they carry the `_id` of a row of the level, show that it is in use.
QString users_of(Structure_Level level) {
    // A machine row carries the ids of its deployment and its template itself, so three levels
    // need no join. The other levels are reached through the tables that hold their id.
    switch (level) {
    case deployment:
    case machine:
    case machine_template: return "DO_KEL_machine";
    case system_template: return "DO_KEL_system_template_model JOIN DO_KEL_system USING (System_template_model_id)";
    case system_template_model: return "DO_KEL_system JOIN DO_KEL_machine USING (Machine_id)";
    case subsystem_template:
    case subsystem_model: break;
    }
    // Serves both subsystem levels, because `DO_KEL_subsystem_template_model` holds the id of the
    // template and that of the model.
    return "DO_KEL_subsystem_template_model JOIN DO_KEL_subsystem USING (Subsystem_template_model_id)"
           " JOIN DO_KEL_system USING (System_id) JOIN DO_KEL_machine USING (Machine_id)";
}

QString choices_in_use(Structure_Level level) {
    // Inside the subquery the bare `%1_id` means the column of the joined tables, and
    // `choice.%1_id` the outer row. The tables from `users_of` must therefore have that column:
    // otherwise the bare name would also mean the outer row, and the test would hold whenever they
    // had any row at all.
    return QString("SELECT %1_id AS Id, %1_txt AS Text FROM DO_KEL_%1 AS choice"
                   " WHERE EXISTS (SELECT 1 FROM %2 WHERE %1_id = choice.%1_id)")
        .arg(level_name(level), users_of(level));
}

QString choices_reached(Structure_Level level, const Structure_Selection& selection) {
    // The chain gives one row for each path, so a deployment with 3 machines of 10 systems each
    // would come 30 times without DISTINCT.
    return QString("SELECT DISTINCT %1_table.%1_id AS Id, %1_table.%1_txt AS Text %2")
        .arg(level_name(level), Get_Default_Query(selection, level));
}

} // namespace

Choices_Request Get_Filtered_Filter(const Structure_Selection& selection, Structure_Level level) {
    return Get_Listable_Items_By_Query(No_Filters(selection) ? choices_in_use(level)
                                                             : choices_reached(level, selection));
}

Choices_Request Get_Listable_Deployments(const Structure_Selection& selection) {
    return Get_Filtered_Filter(selection, deployment);
}

Choices_Request Get_Listable_Machines(const Structure_Selection& selection) {
    return Get_Filtered_Filter(selection, machine);
}

Choices_Request Get_Listable_Machine_Template(const Structure_Selection& selection) {
    return Get_Filtered_Filter(selection, machine_template);
}

Choices_Request Get_Listable_System_Template(const Structure_Selection& selection) {
    return Get_Filtered_Filter(selection, system_template);
}

Choices_Request Get_Listable_System_Template_Model(const Structure_Selection& selection) {
    return Get_Filtered_Filter(selection, system_template_model);
}

Choices_Request Get_Listable_Subsystem_Template(const Structure_Selection& selection) {
    return Get_Filtered_Filter(selection, subsystem_template);
}

Choices_Request Get_Listable_Subsystem_Model(const Structure_Selection& selection) {
    return Get_Filtered_Filter(selection, subsystem_model);
}

Choices_Request Get_Listable_Items_By_Query(const QString& query) {
    return DBManager::Instance().AndroidQuery<DO_Listable>(query, App_Config::DB_KEL);
}

std::map<Structure_Level, std::vector<DO_Listable>> Get_All_Filters(const Structure_Selection& selection) {
    std::map<Structure_Level, std::vector<DO_Listable>> choices;
    // The keys decide, not the ids: an empty map gives an empty result, while a level that holds
    // `not_filtered` is still read.
    for (const auto& [level, id] : selection)
        choices[level] = DAO_Listable::Get_Listable_Data_By_Filter(level);
    return choices;
}

} // namespace DAO_KEL
