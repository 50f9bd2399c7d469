#pragma once

#include "core/rows/do.h"

/// Who is sent the protective-equipment checks of one Maximo location.
struct DO_DS_Email : DO {
    /// Null for a text that cannot be an address.
    static QString plausible(const QString& address) { return address.contains('@') ? address : QString(); }

    ROW_BEGIN(DO_DS_Email, DO);
    COMPUTED(QString, PK, .key = true) { return Siteid + '_' + Location; }
    FIELD(QString, Location);
    FIELD(QString, Siteid);
    FIELD(QString, Jpmail, .filter = plausible);
    FIELD(QString, Jbmail, .filter = plausible);
    FIELD(QString, Staffmail, .filter = plausible);
    FIELD(QString, Staff2mail, .filter = plausible);
    FIELD(QString, Staff3mail, .filter = plausible);
    FIELD(QString, Rowstamp);
    ROW_END();
};
