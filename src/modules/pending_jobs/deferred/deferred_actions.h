#pragma once

// What the user does to pending jobs from a checklist or operation row is held here until the row is accepted, since
// it may still be abandoned. Nothing of it is stored. IH_PJ_Sender_Functions applies it or forgets it.

#include "modules/pending_jobs/row_owner.h"
#include "modules/pending_jobs/rows/attachment_rows.h"
#include "modules/pending_jobs/rows/write_rows.h"
#include "modules/pending_jobs/views/vdo_pending.h"

#include <QHash>

namespace Shared {

/// A job to be created.
struct Pending_Job_Request {
    QString PK; ///< of the write that will create it
    DO_Pending job;
    std::vector<Material_Write> material_List = {};
    QString request_UID = new_write_key(); ///< by which the row's pop-up finds this record again
    QString my_Request_ID = {};
    bool to_Cancel_Pending = false;
    bool pending_Created_By_Checklist = true;
    QString row_UID = open_row_uid(current_job_origin());
};

/// A change to a job.
struct Pending_Job_Request_Modify {
    QString PK;
    DO_Pending job;
    std::vector<Material_Write> material_List = {};
    QString request_UID = new_write_key();
    QString my_Request_ID = {};
    QString changed_Status = "n";
    bool to_Cancel_Pending = false;
    bool pending_Created_By_Checklist = false;
    QString status_for_pending_jobs_list = "n"; ///< "y" leaves it out of the row's count of jobs
    QString memo = {};
    QString row_UID = open_row_uid(current_job_origin());
};

/// A file for a job that Maximo has.
struct Pending_Attach_Request {
    DO_Attach_Document_Content attach_Document;
    QString ticketuid;
};

/// A file for a job that is still to be created.
struct Pending_Attach_Request_Blocked {
    DO_Attach_Document_Content attach_Document;
    QString pk; ///< of that job's record; empty until the editor has saved it
};

struct Pending_Attach_Request_Deleted {
    DO_Attach_Document attach_Document;
};

RUN_STATE(std::vector<Pending_Job_Request>, lst_Request_Pending_Jobs_Create, );
RUN_STATE(std::vector<Pending_Job_Request_Modify>, lst_Request_Pending_Jobs_Modify, );
RUN_STATE(std::vector<Pending_Attach_Request>, lst_Request_Attach_Jobs, );
RUN_STATE(std::vector<Pending_Attach_Request_Blocked>, lst_Request_Attach_Jobs_Blocked, );
RUN_STATE(std::vector<Pending_Attach_Request_Deleted>, lst_Request_Attach_Jobs_Delete, );
/// Linked jobs to be taken off the row, each with a new `PK`.
RUN_STATE(std::vector<VDO_Pending>, lst_Jobs_To_Cancel, );
/// Jobs whose create is queued, and is to be given up.
RUN_STATE(std::vector<VDO_Pending>, lst_Jobs_To_Delete, );
/// Both of those, for the row's pop-up to show.
RUN_STATE(std::vector<VDO_Pending>, lst_Temporal_Delete_Cancel_To_Show, );

// The records that are being edited again, by `PK`.
using Requests_By_Key = QHash<QString, Pending_Job_Request>;
using Modify_Requests_By_Key = QHash<QString, Pending_Job_Request_Modify>;
RUN_STATE(Requests_By_Key, New_Request_To_Edit, );
RUN_STATE(Modify_Requests_By_Key, Modify_Request_To_Edit, );

} // namespace Shared
