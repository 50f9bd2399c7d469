import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Operations

// A work order: its number, then what it is for.
CardButton {
    id: cell

    required property SLCH_OC_OT_Search handler

    control: handler.btn_Select
    Accessible.name: handler.txt_Num_OT.text
    onClicked: handler.Btn_Select_OnClick()

    contentItem: ColumnLayout {
        spacing: Theme.half_gap

        Chip {
            control: cell.handler.txt_Num_OT
        }
        BodyText {
            control: cell.handler.txt_Description
            visible: text !== ""
            maximumLineCount: 2
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
    }
}
