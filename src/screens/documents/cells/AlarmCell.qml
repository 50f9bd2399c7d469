import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Documents

// An alarm, under its code and its description.
Card {
    id: cell

    required property SLCH_Alarm handler

    ColumnLayout {
        width: parent.width
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap

            Chip {
                control: cell.handler.txt_Celda_Codigo_Alarma
                fill: Theme.band
            }
            BodyText {
                control: cell.handler.txt_Celda_Descripcion
                font.weight: Font.DemiBold
                Layout.fillWidth: true
            }
        }
        GridLayout {
            columns: Theme.compact ? 2 : -1
            columnSpacing: Theme.margin
            rowSpacing: Theme.gap

            CellFact {
                title: qsTrId("txt_Alarm_Status")
                control: cell.handler.txt_Celda_Estado_Incial
            }
            CellFact {
                title: qsTrId("txt_Alarm_Reset")
                control: cell.handler.txt_Celda_Tipo_Reset
            }
            CellFact {
                title: qsTrId("txt_Alarm_Condition")
                control: cell.handler.txt_Celda_Condicion
                weight: 2
                Layout.columnSpan: Theme.compact ? 2 : 1
            }
            CellFact {
                title: qsTrId("txt_Alarm_Logic")
                control: cell.handler.txt_Celda_Logica_Activacion
                weight: 2
                Layout.columnSpan: Theme.compact ? 2 : 1
            }
            CellFact {
                title: qsTrId("txt_Alarm_Action")
                control: cell.handler.txt_Celda_Actuacion
                weight: 2
                Layout.columnSpan: Theme.compact ? 2 : 1
            }
        }
    }
}
