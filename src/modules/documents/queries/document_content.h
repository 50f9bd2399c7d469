#pragma once

#include "modules/documents/rows/do_kel_repository.h"

/// What opening a document comes to: a PDF for the viewer, or a message that says why there is none.
struct Document_Content {
    QByteArray pdf;
    QString failure;

    bool can_be_shown() const { return failure.isNull(); }
};

/// Never throws. There is no document where an alarm or a question names none.
Document_Content read_document(const std::optional<DO_KEL_repository>& document);
