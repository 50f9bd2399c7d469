import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// One choice of a list.
CardButton {
    id: cell

    required property Option_Cell handler

    control: handler.btn_Item
    text: handler.txt_Item.text
    verticalPadding: Theme.gap

    contentItem: RowLayout {
        spacing: Theme.gap

        Icon {
            visible: symbol !== ""
            symbol: cell.control.symbol
            ink: Theme.second_ink
        }
        BodyText {
            control: cell.handler.txt_Item
            Layout.fillWidth: true
        }
    }
}
