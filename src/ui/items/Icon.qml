import QtQuick
import Torvale.Ui

// A Material icon, by name.
Text {
    property Control control
    property string symbol: control?.symbol ?? ""
    property color ink: Theme.ink
    property int size: Theme.icon_size

    objectName: control?.objectName ?? ""
    visible: control?.visible ?? true
    text: symbol
    textFormat: Text.PlainText
    color: control ? Theme.colour_or(control.colour, ink) : ink
    font.family: Theme.icon_font
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.name: control?.text ?? ""
}
