#pragma once

#include "sync/binaries/do_repository.h"

/// A checklist: an inspection that the back end has assigned to one technician for one turbine.
struct DO_CLD_Answer_Header : DO, IListable2 {
    ROW_BEGIN(DO_CLD_Answer_Header, DO);
    FIELD(QString, Answer_header_uid, .key = true);
    FIELD(QString, Answer_header_id); ///< the number shown in the menu
    FIELD(QString, Checklist_type_uid);
    FIELD(QString, Checklist_type_name);
    FIELD(QString, Checklist_type_description);
    FIELD(QString, Question_template_uid);
    FIELD(QString, Question_template_name);
    FIELD(QString, Checklist_type_version);
    FIELD(QString, Creator_uid);
    FIELD(QString, Creator_name);
    FIELD(QString, Target_date);
    FIELD(QString, Accomplished_date); ///< UTC; set when it is closed on the device
    FIELD(QString, User_uid);          ///< the alias of its technician
    FIELD(QString, User_name);
    FIELD(QString, Enabled);
    FIELD(QString, Created_at);
    FIELD(QString, Changed_at);
    FIELD(bool, Pending_delete); ///< suspended, and the server does not know yet
    FIELD(bool, Pending_close);  ///< closed, and the server does not know yet
    FIELD(QString, Status);
    FIELD(int, Machine_id);
    FIELD(int, Deployment_id);
    FIELD(QString, Workorder_code);
    FIELD(QString, Siteid);
    FIELD(QString, Tecnologia);
    FIELD(QString, Location);
    FIELD(QString, Workorderid);
    FIELD(QString, Percentage); ///< as last computed on the device, with at most one decimal
    FIELD(QString, Location_description);
    FIELD(QString, Answer_header_status_uid);
    FIELD(DO_repository::Repository_Status, Repository_Group_Status); ///< of its images, photos and signature together
    FIELD(bool, Inserted);                                            ///< in an answer: the back end has stored it
    FIELD(bool, Closed);                                              ///< in an answer: it is closed on the back end
    FIELD(bool, Mandatory_Sign, .tolerant = true);
    FIELD(bool, Signature_Realized);
    FIELD(QString, User);
    ROW_END();

    bool is_pending() const { return Pending_close || Pending_delete; }
    bool is_complete() const { return Percentage.contains("100"); }
    bool lacks_signature() const { return Mandatory_Sign && !Signature_Realized; }

    QString Get_UID() const override { return Answer_header_uid; }
    QString Get_Text() const override { return Checklist_type_name; }
};

using Answer_Headers = std::vector<DO_CLD_Answer_Header>;
