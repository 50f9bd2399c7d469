#pragma once

// Colour ranges and mandatory data arrive as JSON structures, and stay in their columns as JSON text.

#include "core/rows/description.h"

#include <QStringList>

/// The two bounds of an interval or, for a question with a pick list, the values themselves.
struct DO_CLD_Rango {
    RECORD_BEGIN(DO_CLD_Rango);
    FIELD(QStringList, Rango);
    RECORD_END();

    bool operator==(const DO_CLD_Rango&) const = default;
};

using Range_List = std::vector<DO_CLD_Rango>;

/// What a range column holds. Nothing when it was never set, which some rules tell from an empty list.
std::optional<Range_List> read_ranges(const QString& column);
/// The values of a pick list, which are those of the first range. Nothing for a column without ranges.
std::optional<QStringList> read_values(const QString& column);

/// The colours whose answer needs a comment, or a photo: those that hold "1".
struct MandatoryData {
    RECORD_BEGIN(MandatoryData);
    FIELD(QString, Green);
    FIELD(QString, Yellow);
    FIELD(QString, Blue);
    FIELD(QString, White);
    FIELD(QString, Red);
    RECORD_END();

    /// A column that was never set asks for nothing.
    static MandatoryData read(const QString& column);
    bool asks_for(const QString& colour) const;
};

// Each turns the form that the server sends into the form that is stored, and skips what has another shape.

namespace RangoConverter {
QString ReadJson(const Json::Value& json);
}
namespace MandatoryDataConverter {
QString ReadJson(const Json::Value& json);
}
