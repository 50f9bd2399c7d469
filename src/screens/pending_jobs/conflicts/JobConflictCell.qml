import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.PendingJobs

// A refused change of a job: what it changes, and Maximo's reason.
Card {
    id: cell

    required property SLCH_Write_Pending handler

    RowLayout {
        width: parent.width
        spacing: Theme.margin

        ColumnLayout {
            spacing: Theme.half_gap
            Layout.fillWidth: true

            RowLayout {
                spacing: Theme.gap

                Chip {
                    control: cell.handler.txt_ticketid
                    visible: text !== ""
                    fill: Theme.band
                }
                ShortCaption {
                    control: cell.handler.txt_mode
                    font.weight: Font.DemiBold
                }
                Caption {
                    control: cell.handler.txt_status
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
            BodyText {
                control: cell.handler.txt_description
                font.weight: Font.Medium
                Layout.fillWidth: true
            }
            Flow {
                spacing: Theme.margin
                Layout.fillWidth: true

                Caption {
                    control: cell.handler.txt_location
                }
                Caption {
                    control: cell.handler.txt_target_start
                }
                Caption {
                    control: cell.handler.txt_otactual
                }
                Caption {
                    control: cell.handler.txt_otorigen
                }
            }
            RowLayout {
                spacing: Theme.gap

                Icon {
                    symbol: "sync_problem"
                    ink: Theme.accent
                    Layout.alignment: Qt.AlignTop
                }
                BodyText {
                    control: cell.handler.txt_conflict
                    ink: Theme.accent
                    Layout.fillWidth: true
                }
            }
        }
        IconButton {
            control: cell.handler.btn_Edit
            symbol: "edit"
            Accessible.name: qsTrId("txt_Correct_Conflict")
            Layout.alignment: Qt.AlignTop
            onClicked: cell.handler.Btn_Edit_OnClick()
        }
        IconButton {
            control: cell.handler.btn_trash
            symbol: "delete"
            Accessible.name: qsTrId("txt_Discard_Conflict")
            Layout.alignment: Qt.AlignTop
            onClicked: cell.handler.Btn_Trash_OnClick()
        }
    }
}
