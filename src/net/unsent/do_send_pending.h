#pragma once

#include "core/rows/do.h"
#include "core/rows/listable.h"
#include "core/shared_enums.h"

/// A module's line in a list of unsent work. It is never stored.
struct DO_Send_Pending : DO, IListable2 {
    ROW_BEGIN(DO_Send_Pending, DO);
    FIELD(Shared::modules, module);
    FIELD(int, num_Request);
    FIELD(QString, alerta); ///< the heading
    FIELD(QString, description);
    FIELD(bool, expand); ///< its kinds are listed under it
    ROW_END();

    QString Get_UID() const override { return Shared::to_string(module); }
    QString Get_Text() const override { return description; }
};
