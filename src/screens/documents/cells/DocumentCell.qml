import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Documents

// A document. One that cannot be opened says so, and is not faded: it must still be read to be looked for.
CardButton {
    id: cell

    required property SLCH_Repository_Document handler
    readonly property color tone: enabled ? Theme.accent : Theme.second_ink

    control: handler.btn_Open
    opacity: 1
    onClicked: handler.OnClick()

    contentItem: GridLayout {
        columns: Theme.compact ? 2 : 3
        columnSpacing: Theme.margin
        rowSpacing: Theme.gap

        Column {
            Layout.fillWidth: true
            Layout.preferredWidth: 4 * Theme.touch

            Caption {
                width: parent.width
                control: cell.handler.txt_Codigo_Documento
            }
            BodyText {
                width: parent.width
                control: cell.handler.txt_Descripcion_Documento
                font.weight: Font.DemiBold
            }
        }
        RowLayout {
            spacing: Theme.margin
            Layout.row: Theme.compact ? 1 : 0
            Layout.column: Theme.compact ? 0 : 1
            Layout.columnSpan: Theme.compact ? 2 : 1
            Layout.preferredWidth: 4 * Theme.touch

            CellFact {
                title: qsTrId("txt_Document_Type")
                control: cell.handler.txt_Tipo_Documento
                weight: 2
            }
            CellFact {
                title: qsTrId("maintenance_type")
                control: cell.handler.txt_Mantenimiento
                weight: 2
            }
            CellFact {
                title: qsTrId("txt_Document_Version")
                control: cell.handler.txt_Version
            }
        }
        Column {
            Layout.row: 0
            Layout.column: Theme.compact ? 1 : 2
            Layout.preferredWidth: 2 * Theme.touch + Theme.margin

            Icon {
                width: parent.width
                symbol: cell.enabled ? "picture_as_pdf" : "cloud_queue"
                ink: cell.tone
                horizontalAlignment: Text.AlignRight
            }
            Caption {
                width: parent.width
                text: cell.enabled ? qsTrId("txt_Document_Open") : qsTrId("txt_Document_Absent")
                ink: cell.tone
                horizontalAlignment: Text.AlignRight
            }
        }
    }
}
