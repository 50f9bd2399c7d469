import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Login

// An organisation, a site, a wind farm or a machine, indented by its level.
Item {
    id: cell

    required property SLCH_Location_Element handler
    readonly property bool heads: handler.level === 0
    readonly property color ink: heads ? Theme.light_ink : Theme.ink
    readonly property color second_ink: heads ? Theme.light_ink : Theme.second_ink

    implicitHeight: line.implicitHeight

    CardButton {
        id: line

        objectName: "line"
        x: cell.handler.level * (Theme.compact ? Theme.gap : Theme.touch - Theme.gap)
        width: cell.width - x
        padding: Theme.half_gap
        fill: cell.heads ? Theme.band : Theme.card
        onClicked: cell.handler.Line_OnClick()

        contentItem: RowLayout {
            spacing: Theme.gap

            IconButton {
                control: cell.handler.btn_Fold
                ink: cell.ink
                Layout.rightMargin: -Theme.gap
                onClicked: cell.handler.Btn_Fold_OnClick()
            }
            ColumnLayout {
                spacing: 0
                Layout.leftMargin: cell.handler.btn_Fold.visible ? 0 : Theme.margin

                BodyText {
                    control: cell.handler.txt_description
                    ink: cell.ink
                    font.weight: cell.handler.btn_Fold.visible ? Font.DemiBold : Font.Normal
                    Layout.fillWidth: true
                }
                Row {
                    visible: cell.handler.txt_children.visible
                    spacing: Theme.half_gap

                    Caption {
                        control: cell.handler.txt_children
                        ink: cell.second_ink
                    }
                    Icon {
                        symbol: cell.handler.txt_children.symbol
                        size: Theme.text_size
                        ink: cell.second_ink
                    }
                }
            }
            Icon {
                control: cell.handler.img_Downloaded
                symbol: "offline_pin"
                ink: cell.second_ink
                Accessible.name: qsTrId("txt_Sites_On_Device")
            }
            Icon {
                control: cell.handler.img_Orgid
                ink: cell.ink
                Layout.preferredWidth: Theme.touch
            }
            IconButton {
                control: cell.handler.btn_Select
                text: qsTrId("txt_Sites_Choose")
                onClicked: cell.handler.Btn_Select_OnClick()
            }
        }
    }
}
