import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Operations

// A template from which a report is begun: its name, its document and version, and its notes and steps to read.
CardButton {
    id: cell

    required property SLCH_OC_Master handler

    control: handler.btn_Master
    Accessible.name: handler.txt_Maneuver.text
    onClicked: handler.Btn_Master_OnClick()

    contentItem: GridLayout {
        columns: Theme.compact ? 1 : 2
        columnSpacing: Theme.margin
        rowSpacing: Theme.half_gap

        ColumnLayout {
            spacing: Theme.half_gap
            Layout.fillWidth: true

            RowLayout {
                spacing: Theme.gap

                Icon {
                    objectName: cell.handler.img_Cloud.objectName
                    visible: cell.handler.img_Cloud.visible
                    symbol: "cloud_download"
                    ink: Theme.accent
                    Accessible.name: qsTrId("txt_OC_Not_Downloaded")
                }
                Heading {
                    control: cell.handler.txt_Maneuver
                    Layout.fillWidth: true
                }
            }
            RowLayout {
                visible: cell.handler.txt_Document.text !== ""
                spacing: Theme.half_gap

                Icon {
                    symbol: "description"
                    size: Theme.small_icon
                    ink: Theme.second_ink
                }
                Caption {
                    control: cell.handler.txt_Document
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                Chip {
                    control: cell.handler.txt_Version
                    visible: text !== ""
                }
            }
        }
        Row {
            spacing: Theme.gap
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter

            IconButton {
                control: cell.handler.btn_Document
                text: qsTrId("txt_OC_Open_Document")
                symbol: "menu_book"
                onClicked: cell.handler.Btn_Document_OnClick()
            }
            IconButton {
                control: cell.handler.btn_Information
                text: qsTrId("txt_Changes")
                symbol: "info"
                onClicked: cell.handler.Btn_Information_OnClick()
            }
            IconButton {
                control: cell.handler.btn_Steps
                text: qsTrId("txt_OC_Steps_List")
                symbol: "format_list_numbered"
                onClicked: cell.handler.Btn_Steps_OnClick()
            }
        }
    }
}
