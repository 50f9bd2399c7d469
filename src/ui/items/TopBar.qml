import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// The white bar at the top of a page.
Rectangle {
    default property alias content: row.data

    implicitHeight: Theme.bar_height
    color: Theme.card
    Layout.fillWidth: true

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.gap
        spacing: Theme.gap
    }
    Divider {
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
