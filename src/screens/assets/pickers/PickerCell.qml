import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Assets

// A row of a picker: it can be chosen, opened, or both.
Card {
    id: cell

    required property SLCH_Picker_Row handler

    verticalPadding: Theme.gap
    rightPadding: Theme.gap

    RowLayout {
        width: parent.width
        spacing: Theme.gap

        ColumnLayout {
            spacing: 0

            Caption {
                control: cell.handler.txt_code
                Layout.fillWidth: true
            }
            BodyText {
                control: cell.handler.txt_description
                Layout.fillWidth: true
            }
            Caption {
                control: cell.handler.txt_ruta
                font.weight: Font.Normal
                Layout.fillWidth: true
            }
        }
        ActionButton {
            control: cell.handler.btn_Select
            text: qsTrId("txt_Select")
            symbol: "check"
            collapsible: true
        }
        ActionButton {
            control: cell.handler.btn_leafs
            text: qsTrId("txt_Picker_Open")
            symbol: "chevron_right"
            collapsible: true
        }
    }
}
