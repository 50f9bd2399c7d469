/*
 * Builds the SQL for the alarms and documents that fit a selection and hands it to the DBManager,
 * whose request object the caller receives. The conditions on the structure come from Catalogue;
 * for documents a further one on wind farms and turbines is added here.
 */
#include "modules/documents/queries/filtered_documents.h"

#include "core/app_config.h"
#include "db/queues/dbmanager.h"
#include "modules/assets/queries/structure_sql.h"

DBRequest<std::vector<std::shared_ptr<DO_KEL_alarm>>>
DAO_KEL::Get_Filtered_Alarms(const Structure_Selection& selection) {
    const QString query = Catalogue{"alarm"}.rows_that_apply(selection);
    return DBManager::Instance().AndroidQuery<std::shared_ptr<DO_KEL_alarm>>(query, App_Config::DB_KEL);
}

DBRequest<std::vector<std::shared_ptr<DO_KEL_repository>>>
DAO_KEL::Get_Filtered_Documents(const Structure_Selection& selection) {
    const Catalogue documents{"repository"};
    const QString of_reached_sites = documents.ids_linked_at(Structure_Level::deployment, selection) + " UNION ALL " +
                                     documents.ids_linked_at(Structure_Level::machine, selection);
    const QString of_any_site = "SELECT Repository_id FROM DO_KEL_deployment_repository"
                                " UNION ALL SELECT Repository_id FROM DO_KEL_machine_repository";

    // A document passes if the selection reaches one of its wind farms or turbines, or if it is
    // linked to none at all. One linked only to turbine 7 is thus left out when the selection
    // reaches just turbine 8.
    const QString query = documents.rows_that_apply(selection, "Repository_id IN (" + of_reached_sites +
                                                                   ") OR Repository_id NOT IN (" + of_any_site + ')');
    return DBManager::Instance().AndroidQuery<std::shared_ptr<DO_KEL_repository>>(query, App_Config::DB_KEL);
}
