import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Sync

// A file and its state.
CardButton {
    id: cell

    required property GH_Celda_Fichero handler

    selected: handler.tgl_Seleccion_Descarga.checked && handler.tgl_Seleccion_Descarga.visible
    padding: Theme.gap
    onClicked: handler.Cell_OnClick()

    contentItem: RowLayout {
        spacing: Theme.half_gap

        CheckField {
            control: cell.handler.tgl_Seleccion_Descarga
            Accessible.name: cell.handler.txt_Nombre_Fichero.text
        }
        Icon {
            control: cell.handler.img_Estado
            Layout.preferredWidth: Theme.touch
            Layout.preferredHeight: Theme.touch
        }
        ColumnLayout {
            spacing: Theme.half_gap

            BodyText {
                control: cell.handler.txt_Nombre_Fichero
                Layout.fillWidth: true
            }
            Caption {
                control: cell.handler.txt_Estado_Fichero
                Layout.fillWidth: true
            }
        }
        ActionButton {
            readonly property Toggle removal: cell.handler.tgl_Seleccion_Borrado

            objectName: removal.objectName
            visible: removal.visible
            selected: removal.checked
            text: qsTrId("txt_Mark_For_Removal")
            symbol: selected ? "delete" : "delete_outline"
            collapsible: true
            Accessible.role: Accessible.CheckBox
            onClicked: removal.toggle()
        }
    }
}
