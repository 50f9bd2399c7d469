import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.PendingJobs

// A job of the row: its number, status and place, and what can be done with it.
Card {
    id: cell

    required property SLCH_Row_Pending_Job handler

    RowLayout {
        width: parent.width
        spacing: Theme.gap

        ColumnLayout {
            spacing: Theme.half_gap
            Layout.fillWidth: true

            RowLayout {
                spacing: Theme.gap

                Chip {
                    control: cell.handler.txt_TicketID
                    visible: text !== ""
                    fill: Theme.band
                }
                ShortCaption {
                    control: cell.handler.txt_Status
                    font.weight: Font.DemiBold
                }
                Caption {
                    control: cell.handler.txt_Location
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
            BodyText {
                control: cell.handler.txt_Description
                font.weight: Font.Medium
                maximumLineCount: 3
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            Flow {
                spacing: Theme.margin
                Layout.fillWidth: true

                Caption {
                    control: cell.handler.txt_Locations2
                    visible: text !== ""
                }
                Row {
                    spacing: Theme.half_gap

                    Icon {
                        symbol: "schedule"
                        size: Theme.small_icon
                        ink: Theme.second_ink
                    }
                    Caption {
                        control: cell.handler.txt_Hour
                    }
                    Caption {
                        control: cell.handler.txt_Min
                    }
                }
                Row {
                    visible: cell.handler.txt_Target_Date.text !== ""
                    spacing: Theme.half_gap

                    Icon {
                        symbol: "event"
                        size: Theme.small_icon
                        ink: Theme.second_ink
                    }
                    Caption {
                        control: cell.handler.txt_Target_Date
                    }
                }
            }
        }
        IconButton {
            control: cell.handler.btn_Delete_Pending_Job
            symbol: "delete"
            Accessible.name: qsTrId("txt_Row_Jobs_Delete")
        }
        IconButton {
            control: cell.handler.btn_Cancel_Pending_Job
            symbol: "link_off"
            Accessible.name: qsTrId("txt_Row_Jobs_Cancel")
        }
        IconButton {
            control: cell.handler.btn_Associate_Pending_Job
            symbol: "add_link"
            Accessible.name: qsTrId("txt_Row_Jobs_Associate")
        }
        IconButton {
            control: cell.handler.btn_Open_Pending
            symbol: "edit"
            Accessible.name: qsTrId("txt_Row_Jobs_Open")
        }
    }
}
