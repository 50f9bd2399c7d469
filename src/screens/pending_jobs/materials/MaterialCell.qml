import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.PendingJobs

// A material of the picker, ticked or not; one that the job already has is marked.
CardButton {
    id: cell

    required property SLCH_Material handler

    selected: handler.tgl_Check.checked
    padding: Theme.gap
    onClicked: handler.tgl_Check.toggle()

    contentItem: RowLayout {
        spacing: Theme.half_gap

        CheckField {
            control: cell.handler.tgl_Check
            Accessible.name: cell.handler.txt_Desitem.text
        }
        ColumnLayout {
            spacing: 0

            Caption {
                control: cell.handler.txt_Itemnum
                Layout.fillWidth: true
            }
            BodyText {
                control: cell.handler.txt_Desitem
                Layout.fillWidth: true
            }
        }
        Chip {
            control: cell.handler.chosen
            text: qsTrId("txt_Material_On_Job")
        }
    }
}
