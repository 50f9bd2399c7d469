import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// One of the places from which an attachment may come: a row on a phone, a tile on a tablet.
CardButton {
    id: button

    property string symbol

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: Theme.touch

    contentItem: Item {
        GridLayout {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            columns: Theme.compact ? 2 : 1
            columnSpacing: Theme.margin
            rowSpacing: Theme.gap

            Icon {
                symbol: button.symbol
                size: Theme.compact ? Theme.icon_size + Theme.gap : Theme.large_icon
                ink: Theme.accent
                Layout.alignment: Qt.AlignCenter
            }
            BodyText {
                text: button.text
                font.weight: Font.DemiBold
                horizontalAlignment: Theme.compact ? Text.AlignLeft : Text.AlignHCenter
                Layout.fillWidth: true
            }
        }
    }
}
