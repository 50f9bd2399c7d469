/*
 * Builds one kind of list row from two sources, a downloaded attachment or a waiting write, and
 * turns a row back into a document. What both sources share is filled in by one helper, and each
 * conversion adds the rest.
 */
#include "modules/pending_jobs/views/vdo_report_attach.h"

#include "core/shared.h"
#include "net/users/dao_user.h"

namespace {

// The name is passed separately because the two sources keep it in differently named fields.
VDO_Report_Attach view_of(const auto& row, const QString& name) {
    VDO_Report_Attach view;
    view.doc_name = name;
    view.ownerid = row.Ownerid;
    view.ownertable = row.Ownertable;
    view.docinfoid = row.Docinfoid;
    view.doctype = row.Doctype;
    view.doclinksid = row.Doclinksid;
    view.canBeDeleted = true;
    return view;
}

} // namespace

VDO_Report_Attach VDO_Report_Attach::from(const DO_Attach_Document& attachment) {
    VDO_Report_Attach view = view_of(attachment, attachment.Filename);
    view.createby = attachment.Createby;
    if (attachment.Createdate)
        view.create_date = attachment.Createdate->to_string(Shared::time_Format());
    return view;
}

VDO_Report_Attach VDO_Report_Attach::from(const Attach_Write_Data& write) {
    VDO_Report_Attach view = view_of(write, write.Docname);
    // The author is the current user's person id, not a value of the write.
    view.createby = DAO_User::personid();
    view.documentdata = write.Documentdata;
    view.local_data = true;
    view.Write_Mode = write.mode;
    view.isConflict = !write.conflict.isEmpty();
    return view;
}

DO_Attach_Document VDO_Report_Attach::to_document() const {
    DO_Attach_Document attachment;
    attachment.Filename = doc_name;
    attachment.Ownerid = ownerid;
    attachment.Ownertable = ownertable;
    attachment.Docinfoid = docinfoid;
    attachment.Doctype = doctype;
    attachment.Createby = createby;
    attachment.Doclinksid = doclinksid;
    // A row made from a write gives a confirmed document, a downloaded one a doubtful one.
    attachment.valid_data = local_data ? Validity::confirmed : Validity::doubtful;
    return attachment;
}
