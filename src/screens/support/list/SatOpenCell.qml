import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Support

// A request not yet sent: where and when it was begun, and by whom. It can be thrown away from here.
CardButton {
    id: cell

    required property SLCH_SAT_Open handler

    control: handler.btn_Open
    Accessible.name: handler.txt_Nombre.text
    onClicked: handler.btn_Open_OnClick()

    contentItem: RowLayout {
        spacing: Theme.margin

        ColumnLayout {
            spacing: Theme.half_gap
            Layout.fillWidth: true

            RowLayout {
                visible: cell.handler.txt_Maquina.text !== "" || cell.handler.txt_Parque.text !== ""
                spacing: Theme.gap

                Chip {
                    control: cell.handler.txt_Maquina
                    visible: text !== ""
                    fill: Theme.band
                }
                Caption {
                    control: cell.handler.txt_Parque
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
            Heading {
                control: cell.handler.txt_Nombre
                visible: text !== ""
                Layout.fillWidth: true
            }
            RowLayout {
                spacing: Theme.half_gap

                Icon {
                    symbol: "event"
                    size: Theme.small_icon
                    ink: Theme.second_ink
                }
                ShortCaption {
                    control: cell.handler.txt_Fecha
                    Layout.rightMargin: Theme.gap
                }
                Icon {
                    visible: cell.handler.txt_Tecnico.text !== ""
                    symbol: "person"
                    size: Theme.small_icon
                    ink: Theme.second_ink
                }
                Caption {
                    control: cell.handler.txt_Tecnico
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
        }
        IconButton {
            control: cell.handler.btn_Trash
            text: qsTrId("txt_Titulo_PopUp_Delete_SAT")
            symbol: "delete_outline"
            onClicked: cell.handler.btn_Trash_OnClick()
        }
    }
}
