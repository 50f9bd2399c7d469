/*
 * Finds the turbines and wind farms to which a document applies by following its link tables up
 * the structure in SQL. Every path is the text of a FROM clause, and one generic query runs over a
 * list of them. The paths through templates and models give the candidates, and those through
 * links to particular places can only narrow them. For wind farms the same paths are used with one
 * more join.
 */
#include "modules/documents/queries/document_reach.h"

#include "core/app_config.h"
#include "db/db_access.h"

#include <QSet>

namespace {

using Choices = std::vector<DO_Listable>;

// Each path runs from one of the document link tables up to DO_KEL_machine.
const QString from_system = " JOIN DO_KEL_machine USING (Machine_id)";
// Each of these is built from the ones above it, and the lists below from all of them. Constants
// of one file are initialised from top to bottom, so the order has to stay.
const QString from_subsystem = " JOIN DO_KEL_system USING (System_id)" + from_system;
const QString from_system_model = " JOIN DO_KEL_system USING (System_template_model_id)" + from_system;
const QString from_subsystem_type = " JOIN DO_KEL_subsystem USING (Subsystem_template_model_id)" + from_subsystem;

// USING merges the shared column of both tables, which lets the query name Machine_id without
// saying from which table it comes.
const QStringList direct_paths = {
    "DO_KEL_machine_repository JOIN DO_KEL_machine USING (Machine_id)",
    "DO_KEL_system_repository JOIN DO_KEL_system USING (System_id)" + from_system,
    "DO_KEL_subsystem_repository JOIN DO_KEL_subsystem USING (Subsystem_id)" + from_subsystem,
};

// A template is not linked to a turbine directly, except by Machine_template_id: the others go
// through a template model to the systems or subsystems of that model, and from there upwards.
const QStringList template_paths = {
    "DO_KEL_machine_template_repository JOIN DO_KEL_machine_template USING (Machine_template_id)"
    " JOIN DO_KEL_machine USING (Machine_template_id)",
    "DO_KEL_system_template_repository JOIN DO_KEL_system_template USING (System_template_id)"
    " JOIN DO_KEL_system_template_model USING (System_template_id)" +
        from_system_model,
    "DO_KEL_system_template_model_repository JOIN DO_KEL_system_template_model USING (System_template_model_id)" +
        from_system_model,
    "DO_KEL_subsystem_model_repository JOIN DO_KEL_subsystem_model USING (Subsystem_model_id)"
    " JOIN DO_KEL_subsystem_template_model USING (Subsystem_model_id)" +
        from_subsystem_type,
    "DO_KEL_subsystem_template_repository JOIN DO_KEL_subsystem_template USING (Subsystem_template_id)"
    " JOIN DO_KEL_subsystem_template_model USING (Subsystem_template_id)" +
        from_subsystem_type,
};

// Takes the list by value, so the shared constants keep ending at the turbine.
QStringList up_to_wind_farms(QStringList paths) {
    for (QString& path : paths)
        path += " JOIN DO_KEL_deployment USING (Deployment_id)";
    return paths;
}

/// The rows of `level` at the end of any of the paths, each once, in the order of the paths.
Choices reached(const QString& level, const QStringList& paths, int repository_id) {
    Choices choices;
    // DISTINCT removes repeats within one path only, and this set removes those between paths. If
    // one path yields 3 and 7 and the next 7 and 9, the result is 3, 7, 9.
    QSet<int> seen;
    for (const QString& path : paths) {
        const QString query =
            QString("SELECT DISTINCT %1_id AS Id, %1_txt AS Text FROM %2 WHERE Repository_id = ?").arg(level, path);
        for (const DO_Listable& choice : database(App_Config::DB_KEL).Query<DO_Listable>(query, repository_id)) {
            if (!seen.contains(choice.Id))
                choices.push_back(choice);
            seen.insert(choice.Id);
        }
    }
    return choices;
}

// An empty `direct` means no restriction, and all candidates stay. Otherwise only the common ones
// do: candidates 3, 7, 9 with direct 7, 12 leave 7, and 12 is not added.
Choices narrowed(Choices by_template, const Choices& direct) {
    const QSet<DO_Listable> allowed(direct.begin(), direct.end());
    if (!allowed.isEmpty())
        std::erase_if(by_template, [&](const DO_Listable& choice) { return !allowed.contains(choice); });
    return by_template;
}

} // namespace

Choices DAO_KEL::Get_Machines_By_Repository_Id(int repository_id) {
    return narrowed(reached("Machine", template_paths, repository_id), reached("Machine", direct_paths, repository_id));
}

Choices DAO_KEL_Deployment::Get_Deployments_By_Repository_Id(int repository_id) {
    // The link table of the wind farms holds Deployment_id itself, so it needs only the final join
    // that up_to_wind_farms appends to every path.
    const QStringList direct = up_to_wind_farms(QStringList("DO_KEL_deployment_repository") + direct_paths);
    return narrowed(reached("Deployment", up_to_wind_farms(template_paths), repository_id),
                    reached("Deployment", direct, repository_id));
}
