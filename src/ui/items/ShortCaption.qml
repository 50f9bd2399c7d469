import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// A caption that shares a line with others, such as a code, a date or a status: whole while there is room, and
// otherwise cut, down to a width of its own, so that it never pushes what follows off the line.
Caption {
    wrapMode: Text.NoWrap
    elide: Text.ElideRight
    Layout.fillWidth: true
    // A layout places it on whole pixels, and a width between them would cut its last letters.
    Layout.maximumWidth: Math.ceil(implicitWidth)
    Layout.minimumWidth: Math.min(implicitWidth, Theme.touch * 2)
}
