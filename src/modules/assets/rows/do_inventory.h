#pragma once

#include "core/rows/do.h"

/// A material in one of the technician's storerooms.
struct DO_Inventory : DO {
    ROW_BEGIN(DO_Inventory, DO);
    COMPUTED(QString, PK, .key = true);
    FIELD(QString, Itemnum);
    FIELD(QString, Location);
    FIELD(QString, Favorito);
    FIELD(QString, Rowstamp);
    ROW_END();
};

inline QString DO_Inventory::PK() const {
    return Itemnum + '_' + Location;
}
