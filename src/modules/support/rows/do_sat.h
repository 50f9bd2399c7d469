#pragma once

#include "core/rows/do.h"
#include "core/rows/listable.h"

#include <QHash>

/// A technical-assistance request. Its dates are UTC text, "yyyy-MM-dd HH:mm:ss.fff" for `Date`, and its levels the
/// `_id` of the asset level, 0 for none.
struct DO_SAT : DO, IListable2 {
    ROW_BEGIN(DO_SAT, DO);
    FIELD(QString, Report_uid, .key = true); // made on the device, upper case; the server keeps it
    FIELD(QString, Report_id);               // the server's number
    FIELD(QString, User_uid);
    FIELD(QString, Title);
    FIELD(QString, Date);
    FIELD(QString, Target_date);
    FIELD(QString, Close_date);
    FIELD(int, Deployment_id, .tolerant = true);
    FIELD(int, Machine_id, .tolerant = true);
    FIELD(int, Machine_template_id, .tolerant = true);
    FIELD(int, System_template_id, .tolerant = true);
    FIELD(int, Subsystem_template_id, .tolerant = true);
    FIELD(QString, Security_issue);            // "1" or "0"
    FIELD(QString, Machine_stoped);            // "1" or "0"
    FIELD(int, Priority_id, .tolerant = true); // 1 low, 2 medium, 3 high
    FIELD(QString, Technician);
    FIELD(QString, Phone);
    FIELD(QString, Notes);     // the description, then the comments that the desk has taken
    FIELD(QString, Notes_new); // a comment not yet taken by the desk
    FIELD(QString, Status_uid);
    FIELD(QString, Resolution);
    FIELD(QString, Supervisor);
    FIELD(QString, Created_at);
    FIELD(QString, Delivery_status); // 'Open', 'Pending' or 'Close'
    FIELD(int, Disable_pending_send, .tolerant = true);
    FIELD(int, Update_sat_pending, .tolerant = true);
    FIELD(int, Disabled_by_user, .tolerant = true); // only the server sets it
    FIELD(QString, Type_uid);
    FIELD(QString, Outsource);
    FIELD(QString, Changed_at);
    FIELD(int, Rating, .tolerant = true);
    FIELD(QString, Evaluation);
    FIELD(QString, Changed_By);
    FIELD(QString, Enabled);
    ROW_END();

    QString Get_UID() const override { return Report_uid; }
    QString Get_Text() const override { return {}; }
};

/// A document of a request. One attached on the device has an upper-case uid until the server gives its own; its
/// content is a DO_SAT_Binary row.
struct DO_SAT_Document : DO, IListable2 {
    ROW_BEGIN(DO_SAT_Document, DO);
    FIELD(QString, Document_Uid, .key = true);
    FIELD(QString, Report_Uid);
    FIELD(QString, Ext); // without the dot
    FIELD(QString, Mime);
    FIELD(QString, Name);
    FIELD(bool, Downloaded, .tolerant = true); // its content is on the device
    FIELD(QString, Changed_at);
    FIELD(QString, Binary); // Base64, while it is being sent
    FIELD(QString, Path);
    FIELD(QString, MD5);
    FIELD(bool, Pending, .tolerant = true); // still to be uploaded
    FIELD(QString, Enabled);
    ROW_END();

    QString Get_UID() const override { return Document_Uid; }
    QString Get_Text() const override { return Name; }
};

/// Which documents belong to which request. Its key is always made of the other two.
struct DO_SAT_Document_Relation : DO, IListable2 {
    ROW_BEGIN(DO_SAT_Document_Relation, DO);
    COMPUTED(QString, Document_SAT_Relation_Uid, .key = true) { return Document_Uid + '_' + Report_Uid; }
    FIELD(QString, Document_Uid);
    FIELD(QString, Report_Uid);
    FIELD(bool, Pending, .tolerant = true); // still to be sent
    FIELD(bool, Inserted, .tolerant = true);
    FIELD(QString, Enabled);
    FIELD(QString, Changed_at);
    ROW_END();

    QString Get_UID() const override { return Document_SAT_Relation_Uid(); }
    QString Get_Text() const override { return {}; }
};

/// The content of a document, in its own file.
struct DO_SAT_Binary : DO {
    ROW_BEGIN(DO_SAT_Binary, DO);
    FIELD(QString, SAT_Binary_Uid, .key = true);
    FIELD(QString, Document_uid);
    FIELD(QString, Binary); // Base64
    ROW_END();
};

/// The e-mail that announces a new request, until it is sent. At most one for each request.
struct DO_SAT_Email : DO {
    ROW_BEGIN(DO_SAT_Email, DO);
    FIELD(QString, report_uid, .key = true);
    FIELD(QString, type_uid);
    FIELD(QString, sender_uid);
    FIELD(QString, from);
    FIELD(QString, sender);
    FIELD(QString, to); // the addresses, as a JSON list
    FIELD(bool, pending, .tolerant = true);
    FIELD(QString, subject);
    FIELD(QString, body); // HTML
    ROW_END();
};

/// Who is told of a new request of a type.
struct DO_SAT_Email_Address : DO, IListable2 {
    ROW_BEGIN(DO_SAT_Email_Address, DO);
    FIELD(QString, type_mail_to_id, .key = true);
    FIELD(QString, type_mail_to_uid);
    FIELD(QString, type_uid);
    FIELD(QString, name);
    FIELD(QString, email);
    FIELD(QString, enabled);
    FIELD(QString, created_at);
    FIELD(QString, changed_at);
    FIELD(QString, order);
    ROW_END();

    QString Get_UID() const override { return type_mail_to_id; }
    QString Get_Text() const override { return email; }
};

struct DO_SAT_Types : DO, IListable {
    ROW_BEGIN(DO_SAT_Types, DO);
    FIELD(QString, Type_uid, .key = true);
    FIELD(QString, Type_data);    // its name
    FIELD(QString, Type_Acronym); // in the e-mail's subject
    FIELD(QString, Enabled);
    FIELD(QString, Changed_at);
    FIELD(bool, Mail, .tolerant = true); // a new request of the type is announced by e-mail
    ROW_END();

    /// A key of the option lists, within one run.
    int Get_Id() const override { return int(qHash(Type_uid)); }
    QString Get_Text() const override { return Type_data; }
};

struct DO_SAT_Status : DO {
    ROW_BEGIN(DO_SAT_Status, DO);
    FIELD(QString, Status_uid, .key = true);
    FIELD(QString, Status_name);
    FIELD(int, Enabled, .tolerant = true);
    FIELD(QString, Changed_at);
    COMPUTED(QString, Text) { return Status_name; }
    ROW_END();
};

/// The technician's answer to a request for closure, until it is sent.
struct DO_SAT_Feedback : DO {
    ROW_BEGIN(DO_SAT_Feedback, DO);
    FIELD(QString, Report_uid, .key = true);
    FIELD(QString, Report_resolution);
    FIELD(QString, Close_date); // UTC, only for a confirmation
    FIELD(QString, Status_uid);
    FIELD(QString, Rating); // "1" to "5", only for a confirmation
    FIELD(QString, Report_evaluation);
    FIELD(QString, Changed_By);
    ROW_END();
};

/// A report drawn for a request. The table has no key.
struct DO_SAT_Pdf : DO {
    ROW_BEGIN(DO_SAT_Pdf, DO);
    FIELD(QString, Report_Uid);
    FIELD(QString, Binary);
    FIELD(int, SAT_PDF_sended);
    FIELD(QString, SAT_date);
    ROW_END();
};

/// An urgency, as the option lists show it.
struct DO_SAT_Priority : IListable {
    int Id = 0;
    QString Text;

    int Get_Id() const override { return Id; }
    QString Get_Text() const override { return Text; }
};
