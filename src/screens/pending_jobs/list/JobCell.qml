import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.PendingJobs

// A job: its number, what and where it is, and either the status changes that the user may make or the state of its
// write. A long press shows its details.
CardButton {
    id: cell

    required property SLCH_Pending handler

    control: handler.btn_Open
    Accessible.name: handler.txt_description.text
    onPressed: handler.btn_Open.pointer_down()
    onReleased: handler.btn_Open.pointer_up()
    onCanceled: handler.btn_Open.cancel()
    onClicked: handler.Btn_Open_OnClick()

    contentItem: GridLayout {
        columns: Theme.compact ? 1 : 2
        columnSpacing: Theme.wide_margin
        rowSpacing: Theme.gap

        ColumnLayout {
            spacing: Theme.gap
            Layout.fillWidth: true

            RowLayout {
                spacing: Theme.gap

                Chip {
                    control: cell.handler.txt_job_id
                    visible: text !== ""
                    fill: Theme.band
                }
                ShortCaption {
                    control: cell.handler.txt_status
                    font.weight: Font.DemiBold
                }
                Caption {
                    control: cell.handler.txt_machine
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
            BodyText {
                control: cell.handler.txt_description
                font.weight: Font.Medium
                maximumLineCount: 3
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            Flow {
                spacing: Theme.margin
                Layout.fillWidth: true

                Caption {
                    control: cell.handler.txt_system_subsystem
                }
                Row {
                    spacing: Theme.half_gap

                    Icon {
                        symbol: "schedule"
                        size: Theme.small_icon
                        ink: Theme.second_ink
                    }
                    Caption {
                        control: cell.handler.txt_hours
                    }
                }
                Row {
                    visible: cell.handler.txt_priority.text !== ""
                    spacing: Theme.half_gap

                    Icon {
                        symbol: "priority_high"
                        size: Theme.small_icon
                        ink: Theme.second_ink
                    }
                    Caption {
                        control: cell.handler.txt_priority
                    }
                }
                Row {
                    visible: cell.handler.txt_target_start.text !== ""
                    spacing: Theme.half_gap

                    Icon {
                        symbol: "event"
                        size: Theme.small_icon
                        ink: Theme.second_ink
                    }
                    Caption {
                        control: cell.handler.txt_target_start
                    }
                }
            }
            Card {
                control: cell.handler.pnl_Not_Saved
                fill: Theme.ground
                Layout.fillWidth: true

                RowLayout {
                    width: parent.width
                    spacing: Theme.gap

                    Icon {
                        symbol: "cloud_upload"
                        ink: Theme.warning
                    }
                    BodyText {
                        control: cell.handler.txt_Write_State
                        Layout.fillWidth: true
                    }
                }
            }
            Card {
                control: cell.handler.pnl_Conflict
                fill: Theme.ground
                Layout.fillWidth: true

                RowLayout {
                    width: parent.width
                    spacing: Theme.gap

                    Icon {
                        symbol: "sync_problem"
                        ink: Theme.accent
                    }
                    BodyText {
                        text: qsTrId("txt_Write_State_Conflict")
                        Layout.fillWidth: true
                    }
                    ActionButton {
                        control: cell.handler.btn_Conflict
                        text: qsTrId("txt_Conflict_GOTO")
                        onClicked: cell.handler.Btn_Go_To_Conflictos()
                    }
                }
            }
        }
        GridLayout {
            visible: cell.handler.btn_Realize.visible || cell.handler.btn_Dont_Realize.visible
                     || cell.handler.btn_Cancel.visible
            columns: Theme.compact ? 2 : 3
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            Layout.fillWidth: Theme.compact

            ActionButton {
                control: cell.handler.btn_Cancel
                text: qsTrId("txt_Cancel_Job")
                symbol: "block"
                Layout.fillWidth: Theme.compact
                onClicked: cell.handler.Btn_Cancel_OnClick()
            }
            ActionButton {
                control: cell.handler.btn_Dont_Realize
                text: qsTrId("txt_Not_Realized")
                symbol: "undo"
                Layout.fillWidth: Theme.compact
                onClicked: cell.handler.Btn_Dont_Realize_OnClick()
            }
            ActionButton {
                control: cell.handler.btn_Realize
                text: qsTrId("txt_Realized")
                symbol: "task_alt"
                fill: Theme.success
                Layout.columnSpan: Theme.compact ? 2 : 1
                Layout.fillWidth: Theme.compact
                onClicked: cell.handler.Btn_Realize_OnClick()
            }
        }
    }
}
