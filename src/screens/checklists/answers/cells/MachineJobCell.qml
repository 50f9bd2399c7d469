import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Checklists

// A pending job of the turbine.
Card {
    id: cell

    required property SLCH_CLD_Answer_Row_Machine_Jobs handler

    RowLayout {
        width: parent.width
        spacing: Theme.gap

        ColumnLayout {
            spacing: Theme.half_gap

            Caption {
                control: cell.handler.txt_Num_Pendiente
                Layout.fillWidth: true
            }
            BodyText {
                control: cell.handler.txt_Descripccion
                Layout.fillWidth: true
            }
            Caption {
                control: cell.handler.txt_Location
                Layout.fillWidth: true
            }
        }
        ActionButton {
            control: cell.handler.btn_asociar
            text: qsTrId("txt_Open_Job")
        }
    }
}
