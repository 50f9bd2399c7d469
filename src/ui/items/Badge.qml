import QtQuick
import Torvale.Ui

// How many things wait behind a tile or an icon.
Chip {
    fill: Theme.accent
    implicitWidth: Math.max(implicitHeight, Theme.margin + Theme.gap * text.length)
    implicitHeight: Theme.icon_size + Theme.gap
}
