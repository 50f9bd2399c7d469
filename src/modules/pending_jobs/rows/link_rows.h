#pragma once

#include "core/rows/do.h"
#include "core/shared_enums.h"

namespace Shared {
/// "OC", "CLD" or "QOD", as links and writes hold their origin.
inline QString to_string(PJ_Types origin) {
    return origin == PJ_Types::OC ? "OC" : origin == PJ_Types::CLD ? "CLD" : "QOD";
}
} // namespace Shared

/// Ties a pending job to a row of a checklist or of a critical operation.
struct DO_Row_Pending_Job : DO {
    ROW_BEGIN(DO_Row_Pending_Job, DO);
    FIELD(QString, row_pending_jobs_uid, .key = true);
    FIELD(QString, ticket_Uid);
    FIELD(QString, row_Uid);
    FIELD(int, enabled);
    FIELD(bool, created_In_App);     ///< the job was raised from a row, rather than found and linked
    FIELD(QString, relation_Origin); ///< "CLD" or "OC"
    FIELD(QString, user_uid);
    FIELD(bool, inserted);       ///< in an answer: the back end has stored the link
    FIELD(bool, pending);        ///< still to be uploaded
    FIELD(bool, pending_Cancel); ///< its removal is still to be uploaded
    FIELD(bool, closed);         ///< in an answer: the row's checklist is closed on the back end
    FIELD(QString, changed_At);
    ROW_END();
};

/// A link that waits for Maximo to confirm a write, and so hangs on that write instead of on a ticket.
struct DO_Row_Pending_Job_Temporal : DO {
    ROW_BEGIN(DO_Row_Pending_Job_Temporal, DO);
    FIELD(QString, row_Pending_Jobs_Temporal_Uid, .key = true); ///< the link will keep it
    FIELD(QString, pending_Write_Data_PK);
    FIELD(QString, row_Uid);
    FIELD(QString, relation_Origin);
    FIELD(QString, pending_Job_Status); ///< "CREATING" or "MODIFYING"
    ROW_END();
};
