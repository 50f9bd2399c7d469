#pragma once

#include "core/shared_enums.h"

#include <QString>

#include <array>

/// The colours of an answer, as rows and JSON carry them. A row without an answer has none.
namespace Colour {
inline const QString green = "green";   ///< correct
inline const QString yellow = "yellow"; ///< corrected
inline const QString blue = "blue";     ///< still to be completed
inline const QString red = "red";       ///< not correct
inline const QString white = "white";   ///< not applicable
} // namespace Colour

namespace Shared {
inline QString to_string(Response_Color colour) {
    return std::array{Colour::green, Colour::yellow, Colour::blue, Colour::red, Colour::white}[std::size_t(colour)];
}
} // namespace Shared

/// Null, empty or only white space.
inline bool is_blank(const QString& text) {
    return QStringView(text).trimmed().isEmpty();
}
