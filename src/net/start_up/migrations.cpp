#include "net/start_up/migrations.h"

#include "core/app_config.h"
#include "core/modules.h"
#include "db/dao.h"
#include "db/system/system_queries.h"

namespace {

/// True when the step has run. Versions compare as texts, not as numbers: "3.9" is later than "3.224.00".
bool migrate_if_older(const QString& version, Version_Migration::Step step) {
    const QString last = DAO_Version_History::Last_Version();
    if (last.isNull() || last >= version)
        return false;
    for (const Version_Migration& migration : Modules::all<Version_Migration>()) {
        if (migration.step == step)
            migration.run();
    }
    return true;
}

/// The next download of that table starts from the beginning.
void rewind_download(const QString& table) {
    auto& db = database(App_Config::DB_KEL);
    db.CreateTable<DO_KEL_Last_Sync_Dates>();
    db.Execute("UPDATE DO_KEL_Last_Sync_Dates SET Table_Date = ? WHERE Table_Name = ?",
               Date_Time::missing().to_string(App_Config::DB_DATETIME_SERVER_FORMAT), table);
}

} // namespace

void Data_Tools::MigrateMatesAndMachines() {
    if (migrate_if_older("3.211.00", Version_Migration::mates_and_machines)) {
        rewind_download("DO_KEL_deployment");
        rewind_download("DO_KEL_repository");
    }
}

void Data_Tools::MigrateReportHeader() {
    migrate_if_older("3.090", Version_Migration::report_header);
}

void Data_Tools::MigratePendings() {
    migrate_if_older("3.224.00", Version_Migration::pendings);
}
