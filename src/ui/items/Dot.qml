import QtQuick
import Torvale.Ui

// A colour that carries a meaning, with the mark that says the same.
Rectangle {
    id: dot

    property Control control
    property string symbol: control?.symbol ?? ""
    property color fill: Theme.card

    objectName: control?.objectName ?? ""
    visible: control?.visible ?? true
    implicitWidth: Theme.icon_size
    implicitHeight: Theme.icon_size
    radius: height / 2
    color: control ? Theme.colour_or(control.colour, fill) : fill
    border.color: Theme.second_ink
    Accessible.name: control?.text ?? ""

    Icon {
        anchors.fill: parent
        symbol: dot.symbol
        size: dot.height - Theme.gap
        ink: Theme.ink_on(dot.color)
    }
}
