import QtQuick
import QtQuick.Layouts
import Torvale.Checklists
import Torvale.Ui

// A document of a question.
CardButton {
    id: cell

    required property SLCH_Celda_Documento handler

    control: handler.Fondo
    text: handler.txt_Descripcion_Documento.text

    contentItem: RowLayout {
        spacing: Theme.margin

        Icon {
            symbol: cell.control.symbol
            ink: Theme.second_ink
        }
        ColumnLayout {
            spacing: Theme.half_gap

            BodyText {
                control: cell.handler.txt_Descripcion_Documento
                Layout.fillWidth: true
            }
            Flow {
                spacing: Theme.gap
                Layout.fillWidth: true

                Caption {
                    control: cell.handler.txt_Codigo_Documento
                    font.weight: Font.DemiBold
                }
                Caption {
                    control: cell.handler.txt_Tipo_Documento
                }
                Caption {
                    control: cell.handler.txt_Mantenimiento
                }
            }
        }
    }
}
