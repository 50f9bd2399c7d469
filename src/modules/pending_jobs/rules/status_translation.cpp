/*
 * Turns the displayed name of a job status back into its code, by comparing it with the current
 * language's description of the stored rows for seven known codes; the first match wins.
 */
#include "modules/pending_jobs/rules/status_translation.h"

#include "modules/assets/queries/dao_master.h"
#include "modules/assets/rules/descriptions.h"
#include "modules/pending_jobs/rows/do_pending.h"

QString Shared::Status_Translation(const QString& status) {
    using namespace Job_Status;
    const auto statuses = DAO_Master::GetAll<DO_SRStatus>();
    for (const char* code : {cancelled, in_progress, checked, is_new, pending, resolved, reviewed}) {
        const auto row = std::ranges::find(statuses, QString(code), &DO_SRStatus::Value);
        if (row != statuses.end() && description_in_language(*row) == status)
            return code;
    }
    return "";
}
