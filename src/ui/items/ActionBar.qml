import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// The row of actions at the bottom of a page; the main one comes last.
Rectangle {
    default property alias actions: row.data

    implicitHeight: row.implicitHeight + Theme.wide_margin
    color: Theme.card
    Layout.fillWidth: true

    Divider {
        width: parent.width
    }
    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        spacing: Theme.gap
    }
}
