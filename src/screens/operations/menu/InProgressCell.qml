import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Operations

// A report under way: where and when it was begun, its phase and how far it has come. It can be given up from here.
CardButton {
    id: cell

    required property SLCH_OC_InProgress handler

    control: handler.btn_InProgress
    Accessible.name: handler.txt_Maneuver.text
    onClicked: handler.Btn_InProgress_OnClick()

    contentItem: RowLayout {
        spacing: Theme.margin

        ColumnLayout {
            spacing: Theme.half_gap
            Layout.fillWidth: true

            // Names from the server take what room there is, and are cut where there is none.
            RowLayout {
                spacing: Theme.gap

                Chip {
                    control: cell.handler.txt_Machine
                    visible: text !== ""
                    fill: Theme.band
                }
                Caption {
                    control: cell.handler.txt_Deployment
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
            Heading {
                control: cell.handler.txt_Maneuver
                Layout.fillWidth: true
            }
            RowLayout {
                spacing: Theme.half_gap

                Chip {
                    control: cell.handler.txt_Status
                    visible: text !== ""
                }
                Icon {
                    symbol: "checklist"
                    size: Theme.small_icon
                    ink: Theme.second_ink
                    Layout.leftMargin: Theme.gap
                }
                ShortCaption {
                    control: cell.handler.txt_Steps_Completed
                    Layout.rightMargin: Theme.gap
                }
                Icon {
                    visible: !Theme.compact
                    symbol: "event"
                    size: Theme.small_icon
                    ink: Theme.second_ink
                }
                Caption {
                    control: cell.handler.txt_Date
                    visible: !Theme.compact
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                Spacer {
                    visible: Theme.compact
                }
            }
            RowLayout {
                visible: Theme.compact
                spacing: Theme.half_gap

                Icon {
                    symbol: "event"
                    size: Theme.small_icon
                    ink: Theme.second_ink
                }
                Caption {
                    text: cell.handler.txt_Date.text
                    Layout.fillWidth: true
                }
            }
        }
        IconButton {
            control: cell.handler.btn_Bin
            text: qsTrId("txt_OC_Cancel_Report")
            symbol: "delete_outline"
            onClicked: cell.handler.Btn_Bin_OnClick()
        }
    }
}
