/*
 * Composes SQL as text and runs none of it. `Get_Default_Query` joins the structure from
 * deployments downwards and adds a condition for each selected level. `Catalogue` nests that chain
 * twice over: the chain gives the template and model ids reached, the link tables turn these into
 * catalogue ids, and the outer query fetches the rows.
 */
#include "modules/assets/queries/structure_sql.h"

#include <QStringList>

using enum Structure_Level;

namespace {

// The aliases must keep the form level name plus `_table`, since `id_in_chain` builds column names
// from it.
const QString down_to_systems = R"(
    FROM DO_KEL_deployment AS deployment_table
    JOIN DO_KEL_machine AS machine_table USING (Deployment_id)
    JOIN DO_KEL_machine_template AS machine_template_table USING (Machine_template_id)
    JOIN DO_KEL_system USING (Machine_id)
    JOIN DO_KEL_system_template_model AS system_template_model_table USING (System_template_model_id)
    JOIN DO_KEL_system_template AS system_template_table USING (System_template_id))";

// `%1` joins the subsystem and its template, `%2` the model. With only a subsystem template
// selected, `%1` is JOIN and `%2` stays LEFT JOIN, so subsystems that name no model are kept.
const QString on_to_subsystems = R"(
    %1 DO_KEL_subsystem USING (System_id)
    %1 DO_KEL_subsystem_template_model AS type USING (Subsystem_template_model_id)
    %1 DO_KEL_subsystem_template AS subsystem_template_table
        ON subsystem_template_table.Subsystem_template_id = type.Subsystem_template_id
    %2 DO_KEL_subsystem_model AS subsystem_model_table
        ON subsystem_model_table.Subsystem_model_id = type.Subsystem_model_id)";

QString id_in_chain(Structure_Level level) {
    return QString("%1_table.%1_id").arg(level_name(level));
}

QString join_word(bool required) {
    return required ? "JOIN" : "LEFT JOIN";
}

} // namespace

QString DAO_KEL::Get_Default_Query(const Structure_Selection& selection, Structure_Level listed) {
    const bool needs_model = is_selected(selection, subsystem_model);
    const bool needs_subsystem = needs_model || is_selected(selection, subsystem_template);

    // There are ten subsystems to each system, so they are joined only where they are listed or narrow the result.
    QString sql = down_to_systems;
    // The comparison relies on the two subsystem levels being the last of the enumeration.
    if (needs_subsystem || listed >= subsystem_template)
        sql += on_to_subsystems.arg(join_word(needs_subsystem), join_word(needs_model));

    QStringList conditions;
    // Deployment 5 and machine 12 give `deployment_table.deployment_id = 5 AND
    // machine_table.machine_id = 12`.
    for (const Structure_Level level : structure_levels)
        if (is_selected(selection, level))
            conditions << id_in_chain(level) + " = " + QString::number(selected_id(selection, level));
    return conditions.isEmpty() ? sql : sql + " WHERE " + conditions.join(" AND ");
}

QString Catalogue::ids_linked_at(Structure_Level level, const Structure_Selection& selection) const {
    // For spare parts at `machine_template` this reads `sparepart_id` from
    // `DO_KEL_machine_template_sparepart`.
    return QString("SELECT %1 FROM %2 WHERE %3_id IN (SELECT %4 %5)")
        .arg(id_column(), link_table(level_name(level)), level_name(level), id_in_chain(level),
             DAO_KEL::Get_Default_Query(selection, level));
}

QString Catalogue::ids_linked_to_templates(const Structure_Selection& selection) const {
    QStringList queries;
    // Runs from the most specific level to the most general and stops after the first selected
    // one. With a system template selected, four levels are read and only `machine_template` is
    // left out.
    for (const Structure_Level level :
         {subsystem_model, subsystem_template, system_template_model, system_template, machine_template}) {
        queries << ids_linked_at(level, selection);
        if (is_selected(selection, level))
            break;
    }
    // An id may come from several levels; the repeats do no harm inside the IN of
    // `rows_that_apply`.
    return queries.join(" UNION ALL ");
}

QString Catalogue::rows_that_apply(const Structure_Selection& selection, const QString& also) const {
    if (DAO_KEL::No_Filters(selection))
        return QString("SELECT * FROM %1 ORDER BY rowid").arg(table());
    // The brackets around `also` keep an OR within it from undoing the restriction to the linked
    // ids.
    return QString("SELECT * FROM %1 WHERE %2 IN (%3) AND (%4) ORDER BY rowid")
        .arg(table(), id_column(), ids_linked_to_templates(selection), also);
}
