#pragma once

#include <QStringList>

#include <vector>

/// One text member of every row.
template <class Row>
QStringList column_of(const std::vector<Row>& rows, QString Row::* member) {
    QStringList values;
    values.reserve(qsizetype(rows.size()));
    for (const Row& row : rows)
        values << row.*member;
    return values;
}
