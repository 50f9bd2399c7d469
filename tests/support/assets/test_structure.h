#pragma once

#include "core/rows/generic_rows.h"
#include "db/queues/dbrequest.h"
#include "modules/assets/rules/structure_selection.h"
#include "support/device/event_loop.h"

#include <gtest/gtest.h>

/// Stores a structure small enough to reason about. The numbers are ids, and each row's text is its level and its id.
///
///     wind farm  turbine  technology  system  its model  that one's template  subsystem  its template  its model
///         1         11        21       111       41              31             1111          51          61
///         1         12        21       121       42              31             1211          52          none
///         2         13        22       131       43              32             none
///         2         14        22       none
///         3        none
///
/// Technology 23, system template 33, its model 44, subsystem template 53 and subsystem model 62 are not in use.
void store_test_structure();

/// Attaches the spare part, alarm or document `id` to one row of a level: `attach("alarm", 7, "machine", 11)`.
void attach(const QString& catalogue, int id, const QString& level, int level_id);

/// All seven levels, with these chosen.
Structure_Selection selecting(Structure_Selection chosen);

using Ids = std::vector<int>;

/// In ascending order.
Ids ids_of(const std::vector<DO_Listable>& choices);

/// In the rows' own order.
template <class Row>
Ids ids_of(const std::vector<std::shared_ptr<Row>>& rows) {
    Ids ids;
    for (const auto& row : rows)
        ids.push_back(row->Get_UID().toInt());
    return ids;
}

/// Waits for a background read, which must succeed.
template <class T>
T result_of(const DBRequest<T>& request) {
    std::optional<T> result;
    QObject listener;
    request.ResultReady(&listener, [&](bool success, const T& rows) {
        EXPECT_TRUE(success);
        result = rows;
    });
    EXPECT_TRUE(eventually([&] { return result.has_value(); }));
    return result.value_or(T());
}
