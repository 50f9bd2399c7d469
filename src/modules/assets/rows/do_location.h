#pragma once

#include "core/rows/do.h"

/// A node of Maximo's location tree. Its code, `Location`, is a path whose parts are separated by points;
/// `Parent` is the parent's code and `Parentid` the parent's `Location_id`.
struct DO_Location : DO {
    ROW_BEGIN(DO_Location, DO);
    FIELD(int, Location_id, .key = true);
    FIELD(QString, Orgid);
    FIELD(QString, Siteid);
    FIELD(QString, Failurecode);
    FIELD(QString, Location);
    FIELD(QString, Description);
    FIELD(QString, Type);
    FIELD(QString, Classstructureid);
    FIELD(QString, Parentid);
    FIELD(QString, Parent);
    FIELD(QString, Changedate);
    FIELD(QString, Rowstamp);
    FIELD(QString, Dessite);
    FIELD(QString, Deswindfarm);
    FIELD(QString, DesType_ES);
    FIELD(QString, DesType_EN);
    FIELD(QString, Tecnologia);
    ROW_END();
};
