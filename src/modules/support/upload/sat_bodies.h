#pragma once

// The bodies of the requests that carry the technician's requests to the desk, in the order in which the server
// reads their members. Every member is written, null where it is absent.

#include "modules/support/rows/do_sat.h"

struct Struct_Send_SAT {
    RECORD_BEGIN(Struct_Send_SAT);
    FIELD(QString, user_uid);
    FIELD(QString, report_id); // null for a new request
    FIELD(QString, title);
    FIELD(QString, date);
    FIELD(int, deployment_id);
    FIELD(int, machine_id);
    FIELD(int, machine_template_id);
    FIELD(int, system_template_id);
    FIELD(int, subsystem_template_id);
    FIELD(QString, security_issue);
    FIELD(QString, machine_stoped);
    FIELD(int, priority_id);
    FIELD(QString, technician);
    FIELD(QString, phone);
    FIELD(QString, notes);
    FIELD(QString, report_uid);
    FIELD(QString, type_uid);
    FIELD(QString, changed_by);
    RECORD_END();
};

struct Struct_Send_SAT_Document {
    RECORD_BEGIN(Struct_Send_SAT_Document);
    FIELD(QString, document_uid); // the device's
    FIELD(QString, ext);
    FIELD(QString, mime);
    FIELD(QString, name);
    FIELD(bool, downloaded);
    FIELD(QString, md5);
    FIELD(QString, changed_at);
    FIELD(QByteArray, binary);
    FIELD(QString, path); // always null
    FIELD(QString, report_uid);
    RECORD_END();
};

struct Struct_Send_SAT_Document_Relation {
    RECORD_BEGIN(Struct_Send_SAT_Document_Relation);
    FIELD(QString, document_uid);
    FIELD(QString, report_uid);
    RECORD_END();
};

struct Struct_Send_SAT_Comment {
    RECORD_BEGIN(Struct_Send_SAT_Comment);
    FIELD(QString, notes);
    FIELD(QString, report_uid);
    FIELD(QString, changed_by);
    RECORD_END();
};

struct SAT_Disable {
    RECORD_BEGIN(SAT_Disable);
    FIELD(QString, report_uid);
    FIELD(QString, changed_by);
    RECORD_END();
};

struct Struct_Send_SAT_Feedback {
    RECORD_BEGIN(Struct_Send_SAT_Feedback);
    FIELD(QString, report_uid);
    FIELD(QString, report_resolution);
    FIELD(QString, close_date);
    FIELD(QString, status_uid);
    FIELD(QString, rating);            // empty, not null, for a rejection
    FIELD(QString, report_evaluation); // the same
    FIELD(QString, changed_by);
    RECORD_END();
};

struct Struct_Send_SAT_Email {
    RECORD_BEGIN(Struct_Send_SAT_Email);
    FIELD(QString, report_uid);
    FIELD(QString, type_uid);
    FIELD(QString, sender_uid);
    FIELD(QString, from);
    FIELD(QString, sender);
    FIELD(std::vector<QString>, to);
    FIELD(QString, subject);
    FIELD(QString, body);
    FIELD(QString, email_uid); // always null
    RECORD_END();
};

namespace SAT_Bodies {
Struct_Send_SAT request(const DO_SAT& row);
Struct_Send_SAT_Feedback feedback(const DO_SAT_Feedback& row);
Struct_Send_SAT_Email email(const DO_SAT_Email& row);
} // namespace SAT_Bodies
