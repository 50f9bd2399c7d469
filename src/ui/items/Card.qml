import QtQuick
import QtQuick.Templates as T
import Torvale.Ui

// A flat card, as high as the one layout or item that it holds: give that `width: parent.width`.
T.Pane {
    id: card

    property Control control
    property color fill: Theme.card

    objectName: control?.objectName ?? ""
    visible: control?.visible ?? true
    enabled: control?.enabled ?? true
    implicitWidth: contentWidth + leftPadding + rightPadding
    implicitHeight: contentHeight + topPadding + bottomPadding
    padding: Theme.margin

    background: Rectangle {
        radius: Theme.radius
        color: card.control ? Theme.colour_or(card.control.colour, card.fill) : card.fill
        border.color: Qt.colorEqual(color, Theme.card) ? Theme.line : color
    }
}
