import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Documents

// A spare part, under its description.
Card {
    id: cell

    required property SLCH_Sparepart handler

    ColumnLayout {
        width: parent.width
        spacing: Theme.gap

        BodyText {
            control: cell.handler.txt_Celda_Descripcion
            font.weight: Font.DemiBold
            Layout.fillWidth: true
        }
        GridLayout {
            columns: Theme.compact ? 2 : -1
            columnSpacing: Theme.margin
            rowSpacing: Theme.gap

            CellFact {
                title: qsTrId("txt_Sparepart_Code_AE")
                control: cell.handler.txt_Celda_Codigo_AE
            }
            CellFact {
                title: qsTrId("txt_Sparepart_Code_AWP")
                control: cell.handler.txt_Celda_Codigo_AWP
            }
            CellFact {
                title: qsTrId("txt_Sparepart_Brand")
                control: cell.handler.txt_Celda_Marca
            }
            CellFact {
                title: qsTrId("txt_Sparepart_Model")
                control: cell.handler.txt_Celda_Modelo
            }
            CellFact {
                title: qsTrId("txt_Sparepart_Frequency")
                control: cell.handler.txt_Celda_Frecuencia
            }
            CellFact {
                title: qsTrId("txt_Sparepart_Notes")
                control: cell.handler.txt_Celda_Notas
                weight: Theme.compact ? 1 : 3
            }
        }
    }
}
