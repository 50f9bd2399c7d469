/*
 * Has `Catalogue` write the query over `DO_KEL_sparepart` and its link tables, then queues it on
 * `DB_KEL`, with each row delivered as a shared pointer.
 */
#include "modules/assets/queries/filtered_spareparts.h"

#include "core/app_config.h"
#include "db/queues/dbmanager.h"
#include "modules/assets/queries/structure_sql.h"

DBRequest<std::vector<std::shared_ptr<DO_KEL_sparepart>>>
DAO_KEL::Get_Filtered_Spareparts(const Structure_Selection& selection) {
    const QString query = Catalogue{"sparepart"}.rows_that_apply(selection);
    return DBManager::Instance().AndroidQuery<std::shared_ptr<DO_KEL_sparepart>>(query, App_Config::DB_KEL);
}
