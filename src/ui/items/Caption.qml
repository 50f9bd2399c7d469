import QtQuick
import Torvale.Ui

// A code, a date or the name of a field.
BodyText {
    ink: Theme.second_ink
    font.pixelSize: Theme.code_size
    font.weight: Font.Medium
}
