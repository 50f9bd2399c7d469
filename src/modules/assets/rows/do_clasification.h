#pragma once

#include "core/rows/do.h"

/// A node of Maximo's classification tree, with the values that a pending job takes over from it.
struct DO_Clasification : DO {
    ROW_BEGIN(DO_Clasification, DO);
    FIELD(QString, Clasificacion, .key = true);
    FIELD(QString, Description_en);
    FIELD(QString, Description_es);
    FIELD(QString, Parent); // empty, not null, for a root
    FIELD(QString, Priority);
    FIELD(QString, Duration);
    FIELD(QString, Seguridad);
    FIELD(QString, Obligatorio);
    FIELD(QString, Jpnum);
    FIELD(QString, Rowstamp);
    ROW_END();
};
