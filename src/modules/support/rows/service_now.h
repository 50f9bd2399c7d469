#pragma once

#include "core/rows/do.h"
#include "core/rows/listable.h"

/// An incident for the IT service desk, until the server accepts it.
struct DO_Service_Now_Incident : DO {
    ROW_BEGIN(DO_Service_Now_Incident, DO);
    FIELD(QString, incident_id, .key = true); // lower case, made on the device
    FIELD(QString, caller_id);
    FIELD(QString, description);
    FIELD(QString, short_description);
    FIELD(QString, urgency); // "1" high, "2" medium, "3" low
    FIELD(QString, u_phone);
    FIELD(QString, sys_id); // the desk's, never filled on the device
    FIELD(QString, number);
    ROW_END();
};

/// A file for an incident. Its `sys_id` is NULL until its incident is accepted, and it then travels alone.
struct DO_Service_Now_Attachment : DO, IListable2 {
    ROW_BEGIN(DO_Service_Now_Attachment, DO);
    FIELD(QString, attachment_id, .key = true);
    FIELD(QString, incident_id);
    FIELD(QString, sys_id);
    FIELD(QString, file_name);
    FIELD(QString, binary); // Base64
    FIELD(QString, path);
    ROW_END();

    QString Get_UID() const override { return attachment_id; }
    QString Get_Text() const override { return file_name; }
};

/// A new contact phone for the desk; there is at most one.
struct DO_Service_Now_Telephone : DO {
    ROW_BEGIN(DO_Service_Now_Telephone, DO);
    FIELD(QString, telephone_id, .key = true);
    FIELD(QString, phone);
    FIELD(QString, user_uid);
    ROW_END();
};
