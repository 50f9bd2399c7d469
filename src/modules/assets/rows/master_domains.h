#pragma once

// Maximo's value lists. Each is a table of its own with the same four columns.

#include "core/rows/do.h"

/// A code with its description in both languages.
struct DO_Master_Domain : DO {
    ROW_BEGIN(DO_Master_Domain, DO);
    FIELD(QString, Value, .key = true);
    FIELD(QString, Description_en);
    FIELD(QString, Description_es);
    FIELD(QString, Rowstamp);
    ROW_END();
};

/// A turbine technology.
struct DO_Technology : DO_Master_Domain {
    ROW_BEGIN(DO_Technology, DO_Master_Domain);
    ROW_END();
};

/// A status of a pending job.
struct DO_SRStatus : DO_Master_Domain {
    ROW_BEGIN(DO_SRStatus, DO_Master_Domain);
    ROW_END();
};

/// Who answers for a pending job.
struct DO_Responsable : DO_Master_Domain {
    ROW_BEGIN(DO_Responsable, DO_Master_Domain);
    ROW_END();
};

/// A place that every turbine has, such as the nacelle.
struct DO_GenericLoc : DO_Master_Domain {
    ROW_BEGIN(DO_GenericLoc, DO_Master_Domain);
    ROW_END();
};

/// What a pending job is for.
struct DO_SRObjective : DO_Master_Domain {
    ROW_BEGIN(DO_SRObjective, DO_Master_Domain);
    ROW_END();
};
