#pragma once

#include "core/rows/generic_rows.h"
#include "sync/binaries/do_repository.h"

/// The PDF of a communication. Its content is a DO_Binary of the notifications' binary file, under `Document_uid`.
struct DO_KEL_notification_Document : DO_RDO {
    ROW_BEGIN(DO_KEL_notification_Document, DO_RDO);
    FIELD(QString, Document_uid, .key = true);
    FIELD(QString, Communication_uid);
    FIELD(QString, Ext);
    FIELD(QString, Mime);
    FIELD(QString, Name);
    FIELD(int, Enabled);
    FIELD(DO_repository::Repository_Status, Repository_Status);
    FIELD(QString, Changed_at);
    ROW_END();
};

/// That PDF as an item of the download manager. It is never stored. Two may share a `Repository_id`, which is a hash:
/// only `Repository_uid` tells them apart.
struct DO_KEL_Notification_Repository : DO_repository {
    ROW_BEGIN(DO_KEL_Notification_Repository, DO_repository);
    ROW_END();

    DO_KEL_Notification_Repository() = default;
    explicit DO_KEL_Notification_Repository(const DO_KEL_notification_Document& document) {
        Repository_id = int(qHash(document.Document_uid));
        Repository_uid = document.Document_uid;
        Repository_name = document.Name;
        Repository_status = document.Repository_Status;
        Repository_module = Module::NOT;
    }
};
