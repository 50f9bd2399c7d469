import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Support

// A request that the desk has: its number and status first, then what it is about and who follows it.
CardButton {
    id: cell

    required property SLCH_SAT_Closed handler

    control: handler.btn_Open
    Accessible.name: handler.txt_Nombre.text
    onClicked: handler.btn_Open_OnClick()

    contentItem: RowLayout {
        spacing: Theme.margin

        ColumnLayout {
            spacing: Theme.half_gap
            Layout.fillWidth: true

            RowLayout {
                spacing: Theme.gap

                Chip {
                    control: cell.handler.txt_Estado
                    visible: text !== ""
                    fill: Theme.band
                }
                Chip {
                    control: cell.handler.txt_Maquina
                    visible: text !== ""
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
            BodyText {
                control: cell.handler.txt_Descripcion
                visible: text !== ""
                maximumLineCount: 2
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            RowLayout {
                spacing: Theme.half_gap

                Icon {
                    symbol: "tag"
                    size: Theme.small_icon
                    ink: Theme.second_ink
                }
                ShortCaption {
                    control: cell.handler.txt_ID
                    Layout.rightMargin: Theme.gap
                }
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
                    visible: cell.handler.txt_Supervisor.text !== ""
                    symbol: "support_agent"
                    size: Theme.small_icon
                    ink: Theme.second_ink
                }
                Caption {
                    control: cell.handler.txt_Supervisor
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
