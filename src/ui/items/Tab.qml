import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// One of `Tabs`; the open one is the one whose control is selected.
ActionButton {
    fill: selected ? Theme.band : "transparent"
    ink: greyed ? Theme.faint_ink : selected ? Theme.ink_on(paint) : Theme.second_ink
    outlined: false
    horizontalPadding: Theme.gap
    Layout.fillWidth: true
    Accessible.role: Accessible.PageTab
}
