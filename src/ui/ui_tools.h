#pragma once

#include <QColor>

/// The five colours of an answer, by their names: "green", "yellow", "blue", "red" and "white".
namespace UI_Tools {

/// Transparent for any other name.
QColor Color_String_To_Color32(const QString& colour);

/// What a `Dot` shows: a fill, and the mark that says the same.
struct Dot_Look {
    QColor fill;
    QString symbol;
};

/// The white dot for any other name.
Dot_Look Colour_String_To_Sprite(const QString& colour);

} // namespace UI_Tools
