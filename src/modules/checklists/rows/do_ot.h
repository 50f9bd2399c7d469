#pragma once

// Every checklist, and every critical operation, is done under a work order of Maximo.

#include "core/rows/do.h"
#include "core/rows/listable.h"
#include "core/shared_identifiers.h"

/// A work order that Maximo has confirmed. It is also the body of the request that checks one.
struct DO_OT : DO {
    ROW_BEGIN(DO_OT, DO);
    FIELD(QString, workorder_code, .key = true); ///< the number that the user knows
    FIELD(QString, workorderid);                 ///< Maximo's own
    FIELD(QString, siteid);
    FIELD(QString, location);
    FIELD(QString, tecnologia);
    FIELD(QString, description);
    FIELD(QString, status);
    ROW_END();

    /// Blocked or closed.
    bool has_ended() const {
        return status == Shared::OT_Blocked_Status || status == Shared::OT_Closed_Status ||
               status == Shared::OT_Economically_Closed_Status;
    }
};

/// A hit of the search for a turbine's work orders. It is never stored.
struct DO_OT_Search : DO, IListable2 {
    ROW_BEGIN(DO_OT_Search, DO);
    FIELD(QString, WORKORDERID);
    FIELD(QString, SITEID);
    FIELD(QString, LOCATION);
    FIELD(QString, TECNOLOGIA);
    FIELD(QString, DESCRIPTION);
    FIELD(QString, LOCATION_DESCRIPTION);
    FIELD(QString, STATUS);
    FIELD(QString, WORKORDER_CODE);
    ROW_END();

    QString Get_UID() const override { return WORKORDER_CODE; }
    QString Get_Text() const override { return WORKORDER_CODE; }
};
