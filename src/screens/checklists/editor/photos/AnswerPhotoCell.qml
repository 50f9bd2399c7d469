import QtQuick
import QtQuick.Layouts
import Torvale.Checklists
import Torvale.Ui

// One photo of the row in the editor.
Card {
    id: cell

    required property SLCH_CLD_Answer_Photo handler

    padding: Theme.gap

    RowLayout {
        width: parent.width
        spacing: Theme.gap

        Chip {
            control: cell.handler.txt_PhotoID
        }
        ColumnLayout {
            spacing: 0

            BodyText {
                control: cell.handler.txt_Photo_Name
                Layout.fillWidth: true
            }
            Flow {
                spacing: Theme.gap
                Layout.fillWidth: true

                Caption {
                    control: cell.handler.txt_Photo_Date
                }
                Caption {
                    control: cell.handler.txt_Photo_Created_By
                }
            }
        }
        IconButton {
            control: cell.handler.btn_Open
            text: qsTrId("txt_Photos_Open")
            symbol: "visibility"
            onClicked: cell.handler.Btn_Open_OnClick()
        }
        IconButton {
            objectName: "btn_Delete"
            text: qsTrId("txt_Photos_Delete")
            symbol: "delete"
            ink: Theme.accent
            onClicked: cell.handler.Btn_Delete_OnClick()
        }
    }
}
