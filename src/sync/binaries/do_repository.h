#pragma once

#include "core/rows/do.h"
#include "core/rows/listable.h"

/// A file that can be downloaded on demand, as the download manager sees it. It is never stored.
struct DO_repository : DO, IListable {
    /// The modules store this as a number. IN_PROGRESS and ERROR exist only in memory.
    enum class Repository_Status { NONE, IN_PROGRESS, NOT_DOWNLOADED, DOWNLOADED, ERROR };
    enum class Module { DOC, OC_TEMPLATES, NOT, CLD, OC_INPROGRESS };
    /// The kind of a checklist's file.
    enum class Type { IMAGE, PHOTO, SIGNATURE };

    ROW_BEGIN(DO_repository, DO);
    FIELD(QString, Repository_uid); // what the download request sends, and its key in the download registry
    FIELD(int, Repository_id);
    FIELD(QString, Repository_name);
    FIELD(Repository_Status, Repository_status);
    FIELD(bool, Repository_selected);
    FIELD(bool, Repository_Remove_selected);
    FIELD(Module, Repository_module);
    ROW_END();

    int Get_Id() const override { return Repository_id; }
    QString Get_Text() const override { return Repository_name; }
};
