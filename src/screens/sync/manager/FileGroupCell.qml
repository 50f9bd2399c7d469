import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Sync

// A group of files, and how many of them are still to come.
CardButton {
    id: cell

    required property GH_Celda_Fichero_Group handler

    selected: handler.tgl_Seleccion.checked
    padding: Theme.gap
    onClicked: handler.tgl_Seleccion.toggle()

    contentItem: RowLayout {
        spacing: Theme.half_gap

        CheckField {
            control: cell.handler.tgl_Seleccion
        }
        ColumnLayout {
            spacing: Theme.half_gap

            BodyText {
                control: cell.handler.txt_Nombre_Fichero
                Layout.fillWidth: true
            }
            BodyText {
                control: cell.handler.txt_CheckList_Name
                Layout.fillWidth: true
            }
            Flow {
                spacing: Theme.gap
                Layout.fillWidth: true

                Caption {
                    control: cell.handler.txt_CheckList_Park
                }
                Caption {
                    control: cell.handler.txt_CheckList_Machine
                    ink: Theme.ink
                    font.weight: Font.DemiBold
                }
            }
            Caption {
                control: cell.handler.txt_Estado_Fichero
                Layout.fillWidth: true
            }
        }
        Icon {
            control: cell.handler.img_Estado
            Layout.margins: Theme.gap
        }
    }
}
