/*
 * Recasts a row of the document list as the DO_repository that the download manager handles,
 * adding the description.
 */
#pragma once

#include "modules/documents/rows/do_kel_repository.h"

/// A document as an item of the download manager. It is never stored.
struct DO_KEL_Document_Repository : DO_repository {
    ROW_BEGIN(DO_KEL_Document_Repository, DO_repository);
    FIELD(QString, Description);
    ROW_END();

    DO_KEL_Document_Repository() = default;
    explicit DO_KEL_Document_Repository(const DO_KEL_repository& document)
        : Description(document.Repository_description) {
        // These fields belong to the base class, so they cannot stand in the initialiser list.
        Repository_id = document.Repository_id;
        // The id in decimal, not the document's own Repository_Uid, because the contents are
        // stored under it.
        Repository_uid = QString::number(document.Repository_id);
        Repository_name = document.Repository_name;
        Repository_status = document.Repository_Status;
        Repository_module = Module::DOC;
    }
};
