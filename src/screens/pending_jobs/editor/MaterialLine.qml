import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.PendingJobs

// A material of the job, with its quantity.
Card {
    id: cell

    required property SLCH_Pending_Material handler

    padding: Theme.gap

    // On a phone the quantity goes under the name, which keeps the whole width.
    GridLayout {
        width: parent.width
        columns: Theme.compact ? 1 : 2
        columnSpacing: Theme.gap
        rowSpacing: 0

        ColumnLayout {
            spacing: 0
            Layout.fillWidth: true

            Caption {
                control: cell.handler.txt_Material_Itemnum
                Layout.fillWidth: true
            }
            BodyText {
                control: cell.handler.txt_Material_Desc
                Layout.fillWidth: true
            }
        }
        RowLayout {
            spacing: Theme.gap

            IconButton {
                control: cell.handler.btn_Minus
                symbol: "remove"
                Accessible.name: qsTrId("txt_Less")
            }
            InputField {
                control: cell.handler.IF_Qty
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                horizontalAlignment: TextInput.AlignRight
                Layout.preferredWidth: 2 * Theme.touch
                Layout.minimumWidth: 2 * Theme.touch
            }
            IconButton {
                control: cell.handler.btn_Plus
                symbol: "add"
                Accessible.name: qsTrId("txt_More")
            }
            Caption {
                control: cell.handler.txt_Unit
                Layout.preferredWidth: Theme.touch
            }
            IconButton {
                control: cell.handler.btn_Delete
                symbol: "delete"
                Accessible.name: qsTrId("txt_Delete_Material")
            }
        }
    }
}
