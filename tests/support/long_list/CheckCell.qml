import QtQuick.Layouts
import Torvale.Ui

Card {
    id: cell

    required property var handler

    GridLayout {
        width: parent.width
        columns: Theme.compact ? 1 : 2

        RowLayout {
            Icon {
                symbol: "radio_button_unchecked"
            }
            BodyText {
                control: cell.handler.txt_Text
                Layout.fillWidth: true
            }
        }
        InputField {
            control: cell.handler.IF_Note
            Layout.fillWidth: Theme.compact
        }
    }
}
