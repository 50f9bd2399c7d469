import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Operations

// A finished report: how it ended, where, when it began and ended, and whether the server has all of it.
Card {
    id: cell

    required property SLCH_OC_Sent handler

    Accessible.name: handler.txt_Description.text

    RowLayout {
        width: parent.width
        spacing: Theme.margin

        ColumnLayout {
            spacing: Theme.half_gap
            Layout.fillWidth: true

            RowLayout {
                spacing: Theme.gap

                Chip {
                    control: cell.handler.txt_Realizado
                }
                Caption {
                    control: cell.handler.txt_Deplyment_Machine
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
            Heading {
                control: cell.handler.txt_Description
                Layout.fillWidth: true
            }
            Flow {
                spacing: Theme.gap
                Layout.fillWidth: true

                Row {
                    visible: cell.handler.txt_Start_Date.text !== ""
                    spacing: Theme.half_gap

                    Icon {
                        symbol: "play_arrow"
                        size: Theme.small_icon
                        ink: Theme.second_ink
                    }
                    Caption {
                        control: cell.handler.txt_Start_Date
                    }
                }
                Row {
                    visible: cell.handler.txt_Finish_Date.text !== ""
                    spacing: Theme.half_gap

                    Icon {
                        symbol: "stop"
                        size: Theme.small_icon
                        ink: Theme.second_ink
                    }
                    Caption {
                        control: cell.handler.txt_Finish_Date
                    }
                }
                Row {
                    spacing: Theme.half_gap

                    Icon {
                        symbol: cell.handler.txt_Sent.symbol
                        size: Theme.small_icon
                        ink: Theme.second_ink
                    }
                    Caption {
                        text: qsTrId("txt_OC_Sent_Question")
                    }
                    Caption {
                        control: cell.handler.txt_Sent
                        font.weight: Font.DemiBold
                    }
                }
            }
            Caption {
                control: cell.handler.txt_Warning
                ink: Theme.warning
                Layout.fillWidth: true
            }
        }
        IconButton {
            control: cell.handler.btn_Bin
            text: qsTrId("txt_OC_Delete_Sent")
            symbol: "delete_outline"
            onClicked: cell.handler.Btn_Bin_OnClick()
        }
    }
}
