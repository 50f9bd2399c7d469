#pragma once

#include "core/modules.h"

#include <QStringList>

#include <functional>

/// Registry entry: what the checklists need to know of the critical operations, which share their work orders.
struct Operation_Work_Orders {
    /// The work-order number of every report on the device.
    std::function<QStringList()> codes;

    /// None while that module is not installed.
    static QStringList all() {
        QStringList found;
        for (const Operation_Work_Orders& source : Modules::all<Operation_Work_Orders>())
            found += source.codes();
        return found;
    }
};
