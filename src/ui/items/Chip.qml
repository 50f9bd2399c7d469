import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// A count or a status in a coloured pill. In a row it keeps its width while there is room, and otherwise gives way
// down to a width of its own, with its text elided.
Rectangle {
    id: chip

    property Control control
    property string text: control?.text ?? ""
    property color fill: Theme.line

    objectName: control?.objectName ?? ""
    visible: control?.visible ?? true
    implicitWidth: Math.max(Theme.touch - Theme.gap, label.implicitWidth + Theme.wide_margin)
    implicitHeight: Theme.icon_size + Theme.half_gap
    Layout.fillWidth: true
    // A layout places it on whole pixels, and a width between them would cut its last letters.
    Layout.maximumWidth: Math.ceil(implicitWidth)
    Layout.minimumWidth: Math.min(implicitWidth, Theme.touch * 2)
    radius: height / 2
    color: control ? Theme.colour_or(control.colour, fill) : fill
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Caption {
        id: label

        anchors.fill: parent
        text: chip.text
        ink: Theme.ink_on(chip.color)
        font.weight: Font.DemiBold
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
    }
}
