import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Notifications

// A communication. A tap beside its buttons shows it whole.
CardButton {
    id: cell

    required property SLCH_Notificacion handler

    control: handler.btn_Detalle
    onClicked: handler.Open_detalle()

    contentItem: GridLayout {
        columns: Theme.compact ? 1 : 2
        columnSpacing: Theme.margin
        rowSpacing: Theme.gap

        ColumnLayout {
            spacing: Theme.half_gap

            RowLayout {
                spacing: Theme.margin

                ShortCaption {
                    control: cell.handler.txt_Celda_Fecha
                }
                Caption {
                    control: cell.handler.txt_Celda_Remitente
                    Layout.fillWidth: true
                }
            }
            BodyText {
                control: cell.handler.txt_Celda_Descripcion
                font.weight: cell.handler.tgl_Visto.enabled ? Font.Medium : Font.Normal
                Layout.fillWidth: true
            }
        }
        RowLayout {
            spacing: Theme.gap
            Layout.alignment: Qt.AlignRight
            Layout.fillWidth: false

            ActionButton {
                control: cell.handler.btn_PDF
                text: qsTrId("txt_Communication_Pdf")
                onClicked: cell.handler.open_PDF()
            }
            ActionButton {
                control: cell.handler.tgl_Visto
                opacity: 1
                fill: enabled ? Theme.card : Theme.ground
                ink: enabled ? Theme.ink : Theme.second_ink
                Layout.preferredWidth: 4 * Theme.touch + Theme.margin
                onClicked: cell.handler.onClick()
            }
        }
    }
}
