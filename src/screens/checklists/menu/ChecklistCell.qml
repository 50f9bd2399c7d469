import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Checklists

// A checklist in the menu: what and where it is, how far it has come, and the one action that this allows.
CardButton {
    id: cell

    required property SLCH_CLD_Answer_Header handler

    Accessible.name: handler.txt_CheckList_Name.text
    onClicked: handler.Btn_Cell_OnClick()

    contentItem: GridLayout {
        columns: Theme.compact ? 1 : 2
        columnSpacing: Theme.wide_margin
        rowSpacing: Theme.gap

        // Names from the server take what room there is, and are cut where there is none.
        ColumnLayout {
            spacing: Theme.half_gap
            Layout.fillWidth: true

            RowLayout {
                spacing: Theme.gap

                Chip {
                    control: cell.handler.txt_CheckList_Machine
                    visible: text !== ""
                    fill: Theme.band
                }
                Caption {
                    control: cell.handler.txt_CheckList_Park
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
            Heading {
                control: cell.handler.txt_CheckList_Name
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
                    control: cell.handler.txt_Id
                    Layout.rightMargin: Theme.gap
                }
                Icon {
                    visible: cell.handler.txt_CheckList_Date.visible
                    symbol: "event"
                    size: Theme.small_icon
                    ink: Theme.second_ink
                }
                ShortCaption {
                    control: cell.handler.txt_CheckList_Date
                    Layout.rightMargin: Theme.gap
                }
                Caption {
                    control: cell.handler.txt_CheckList_Version
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
        }
        RowLayout {
            spacing: Theme.gap
            Layout.fillWidth: Theme.compact
            Layout.preferredWidth: Theme.compact ? -1 : 9 * Theme.touch

            ProgressLine {
                control: cell.handler.sld_Percentage
            }
            BodyText {
                control: cell.handler.txt_Checklist_Percentage
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignRight
                Layout.minimumWidth: Theme.touch + Theme.gap
                Layout.rightMargin: Theme.gap
            }
            Item {
                implicitWidth: 3 * Theme.touch + Theme.gap
                implicitHeight: Theme.touch

                PrimaryButton {
                    control: cell.handler.btn_Close_CheckList
                    anchors.fill: parent
                    text: qsTrId("txt_CLD_Close_Short")
                    symbol: "task_alt"
                    onClicked: cell.handler.btn_CloseCheckList_OnClick()
                }
                ActionButton {
                    control: cell.handler.btn_Delete_CheckList
                    anchors.fill: parent
                    text: qsTrId("txt_CLD_Suspend")
                    symbol: "block"
                    onClicked: cell.handler.btn_DeleteCheckList_OnClick()
                }
                ActionButton {
                    control: cell.handler.btn_Synchronization
                    anchors.fill: parent
                    text: qsTrId("txt_CLD_Download")
                    symbol: "download"
                    fill: Theme.band
                    onClicked: cell.handler.btn_CLD_Elements_Synchronization_OnClick()
                }
                Row {
                    objectName: cell.handler.pnl_Downloading.objectName
                    anchors.centerIn: parent
                    visible: cell.handler.pnl_Downloading.visible
                    spacing: Theme.gap

                    Spinner {}
                    Caption {
                        height: Theme.icon_size
                        text: qsTrId("txt_Descargando")
                    }
                }
            }
        }
    }
}
