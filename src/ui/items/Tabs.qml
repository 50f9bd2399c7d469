import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// A row of `Tab`s.
Rectangle {
    default property alias tabs: row.data

    implicitWidth: row.implicitWidth + Theme.gap
    implicitHeight: row.implicitHeight + Theme.gap
    radius: Theme.radius
    color: Theme.card
    border.color: Theme.line
    Layout.fillWidth: true

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: Theme.half_gap
        spacing: 0
    }
}
