#pragma once

#include "core/rows/description.h"

#include <limits>

class Statement;

/// Where the result of a query goes. A list takes every result row and anything else the first. A row or record,
/// also behind an optional or a shared_ptr, is filled by column name; a single value comes from the first column.
struct Result_Target {
    template <class T>
    explicit Result_Target(T& result) : type(value_type_of<T>), place(&result) {}

    const Value_Type& type;
    void* place;
};

/// How cells become members. The two ways into the files do not quite agree.
enum class Cell_Rules {
    /// NULL clears the member, only 1 is true, and a text that is no date fails the read.
    connection,
    /// NULL leaves the member alone, all but 0 is true, a text that is no number fails the read, and one that is no
    /// date gives the smallest date.
    bridge,
};

/// Steps `statement` into `target`, for at most `limit` rows. Returns whether more may follow.
bool read_result(Statement& statement, Result_Target target, Cell_Rules rules = Cell_Rules::connection,
                 int limit = std::numeric_limits<int>::max());
