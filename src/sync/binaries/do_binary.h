#pragma once

#include "core/rows/do.h"

/// A stored file: a document, an illustration, a photo or a signature. Each binary database has one such table.
struct DO_Binary : DO {
    ROW_BEGIN(DO_Binary, DO);
    FIELD(QString, Binary_uid, .key = true);
    FIELD(QByteArray, Binary); // in Base64
    FIELD(QString, User_Uid);
    FIELD(bool, Pending, .tolerant = true); // captured on the device and not yet uploaded
    FIELD(bool, Inserted, .tolerant = true);
    FIELD(bool, Closed, .tolerant = true);
    ROW_END();
};
