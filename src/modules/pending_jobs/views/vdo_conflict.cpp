/*
 * Copies refused writes of jobs and attachments, field by field, into the rows that the conflict
 * lists show. The position, the shown text and the callbacks are not set here, so a row needs them
 * from its list before it can be used there.
 */
#include "modules/pending_jobs/views/vdo_conflict.h"

VDO_Write_Pending VDO_Write_Pending::from(const Pending_Write_Data& write) {
    VDO_Write_Pending view;
    view.PK = write.PK;
    view.conflict = write.conflict;
    view.mode = write.mode;
    view.ticketid = write.Ticketid;
    view.description = write.Description;
    view.status = write.Status;
    view.reportedpriority = write.Reportedpriority;
    view.location = write.Location;
    view.otactual = write.Otactual;
    view.origrecordid = write.Origrecordid;
    // Taken over as stored, without passing through the display format.
    view.target_start = write.Target_Date;
    view.relation_origin = write.Relation_Origin;
    view.answer_Row_Uid = write.Row_Uid;
    return view;
}

VDO_Attach_Conflict VDO_Attach_Conflict::from(const Attach_Write_Data& write) {
    VDO_Attach_Conflict view;
    view.PK = write.PK;
    view.conflict = write.conflict;
    view.mode = write.mode;
    view.doc_name = write.Docname;
    view.ownerid = write.Ownerid;
    view.ownertable = write.Ownertable;
    view.documentdata = write.Documentdata;
    view.docinfoid = write.Docinfoid;
    view.doctype = write.Doctype;
    return view;
}
