import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// How far something has come.
Rectangle {
    id: line

    property Progress control
    property real value: control?.value ?? 0
    property color fill: Theme.accent

    objectName: control?.objectName ?? ""
    visible: control?.visible ?? true
    implicitHeight: Theme.gap
    radius: height / 2
    color: Theme.line
    Layout.fillWidth: true
    Accessible.role: Accessible.ProgressBar
    Accessible.name: Math.round(100 * value) + " %"

    Rectangle {
        width: line.value > 0 ? Math.max(height, line.width * line.value) : 0
        height: line.height
        radius: line.radius
        color: line.control ? Theme.colour_or(line.control.colour, line.fill) : line.fill
    }
}
