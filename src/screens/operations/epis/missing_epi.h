#pragma once

#include "core/rows/do.h"
#include "core/rows/listable.h"

/// An item of protective equipment that the detector did not find, as the justification lists it.
struct VDO_MissingEpi : DO, IListable2 {
    ROW_BEGIN(VDO_MissingEpi, DO);
    FIELD(QString, guid, .key = true);
    FIELD(QString, text);
    ROW_END();

    QString Get_UID() const override { return guid; }
    QString Get_Text() const override { return text; }
};
