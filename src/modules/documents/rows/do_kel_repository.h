#pragma once

#include "core/rows/do.h"
#include "core/rows/listable.h"
#include "sync/binaries/do_repository.h"

/// A published document. Its content is a DO_Binary of the documents' binary file, under `Repository_id` in decimal.
struct DO_KEL_repository : DO, IListable2 {
    ROW_BEGIN(DO_KEL_repository, DO);
    FIELD(int, Repository_id, .key = true);
    FIELD(QString, Repository_Uid);
    FIELD(QString, Repository_name);
    FIELD(QString, Repository_description);
    FIELD(QString, Repository_type);
    FIELD(QString, Repository_maintenance);
    FIELD(QString, Repository_code);
    FIELD(int, Repository_size);
    FIELD(QString, Repository_ext);
    FIELD(DO_repository::Repository_Status, Repository_Status);
    FIELD(int, Release);
    FIELD(int, Enabled);
    FIELD(QString, Changed_at);
    FIELD(bool, Pending); // the confirmation of its download is still to be acknowledged
    FIELD(QString, Repository_version);
    FIELD(QString, From_cld); // "1" for a document that belongs to a checklist
    ROW_END();

    QString Get_UID() const override { return QString::number(Repository_id); }
    QString Get_Text() const override { return Repository_name; }
};

/// Created and emptied with the other tables, but never filled: contents go to the binary file.
struct DO_KEL_repository_raw : DO {
    ROW_BEGIN(DO_KEL_repository_raw, DO);
    FIELD(int, Repository_id, .key = true);
    FIELD(QString, Data);
    ROW_END();
};
