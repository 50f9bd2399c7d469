/*
 * Declares the rows for job plans and their materials, where a material repeats the `Jobplanid`
 * and `Jpnum` of its plan.
 */
#pragma once

#include "core/rows/do.h"

/// A Maximo job plan.
struct DO_Jobplan : DO {
    ROW_BEGIN(DO_Jobplan, DO);
    FIELD(QString, Jobplanid, .key = true);
    // Not the key, although plans and materials are both looked up by it.
    FIELD(QString, Jpnum);
    FIELD(QString, Pluscrevnum);
    FIELD(QString, Tecnologia);
    FIELD(QString, Desjobplan_en);
    FIELD(QString, Desjobplan_es);
    FIELD(QString, Rowstamp);
    ROW_END();
};

/// A material that a job plan needs.
struct DO_Jobmaterial : DO {
    ROW_BEGIN(DO_Jobmaterial, DO);
    FIELD(QString, Jobitemid, .key = true);
    FIELD(QString, Jobplanid);
    FIELD(QString, Jpnum);
    FIELD(QString, Tecnologia);
    FIELD(QString, Itemnum);
    // Held as text, so it needs converting before any arithmetic.
    FIELD(QString, Itemqty);
    FIELD(QString, Pluscjprevnum);
    FIELD(QString, Rowstamp);
    ROW_END();
};
