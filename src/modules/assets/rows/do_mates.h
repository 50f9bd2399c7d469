#pragma once

#include "core/rows/do.h"
#include "core/rows/listable.h"

/// A colleague: a Maximo person who can be named as the technician or supervisor of a report.
struct DO_Mates : DO, IListable2 {
    ROW_BEGIN(DO_Mates, DO);
    FIELD(QString, personid, .key = true);
    FIELD(QString, laborid);
    FIELD(QString, idtdoc_user);
    FIELD(QString, orgid); // may name several organisations
    FIELD(QString, craft);
    FIELD(QString, subcontractor);
    FIELD(QString, firstname);
    FIELD(QString, lastname);
    FIELD(QString, defaultpersongroup);
    FIELD(QString, rowstamp);
    FIELD(QString, description);
    ROW_END();

    QString Get_UID() const override { return personid; }
    QString Get_Text() const override { return description; }
};
