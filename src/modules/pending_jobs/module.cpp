#include "modules/pending_jobs/module.h"

#include "core/modules.h"
#include "core/shared.h"
#include "db/table_entry.h"
#include "modules/pending_jobs/download/link_downloads.h"
#include "modules/pending_jobs/queries/dao_attach.h"
#include "modules/pending_jobs/queries/dao_pending_writes.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/rows/material_rows.h"

namespace {

void add_tables(Modules& modules) {
    const QString& downloaded = Shared::READ_DB_NAME;
    modules.add(
        table<DO_Pending>(downloaded, Reset::always, {"Ticketuid", "Siteid, Location", "Otactual", "Woidorig"}));
    modules.add(table<DO_Pending_Materials>(downloaded, Reset::always, {"Ticketid"}));
    modules.add(table<DO_Attach_Document>(downloaded, Reset::always, {"Ownerid"}));
    modules.add(table<DO_Attach_Document_Content>(downloaded, Reset::always, {"Ownerid"}));
    modules.add(table<DO_Material>(downloaded, Reset::always));
    modules.add(table<DO_Classification_Material>(downloaded, Reset::always, {"Classstructureid"}));
    modules.add(table<DO_Jobmaterial>(downloaded, Reset::always));

    const QString& unsent = Shared::WRITE_DB_NAME;
    modules.add(table<Pending_Write_Data>(unsent, Reset::keeps_unsent));
    modules.add(table<Attach_Write_Data>(unsent, Reset::keeps_unsent, {"Ownerid"}));
    modules.add(Reset_Pruning{unsent, DAO_Pending::Delete_Pending_Jobs_With_Conflicts});

    const QString& links = App_Config::DB_KEL;
    modules.add(table<DO_Row_Pending_Job>(links, Reset::keeps_unsent, {"row_Uid", "ticket_Uid"}));
    modules.add(table<DO_Row_Pending_Job_Temporal>(links, Reset::keeps_unsent, {"row_Uid", "pending_Write_Data_PK"}));
}

} // namespace

void install_pending_jobs(Modules& modules) {
    add_tables(modules);
    modules.add(link_downloads());
}
