#pragma once

// Rows that are never stored: each receives the one column of a query.

#include "core/rows/do.h"

struct DO_Response_QOD : DO {
    ROW_BEGIN(DO_Response_QOD, DO);
    FIELD(QString, Response);
    ROW_END();
};

struct DO_Traduccion : DO {
    ROW_BEGIN(DO_Traduccion, DO);
    FIELD(QString, traduccion);
    ROW_END();
};
