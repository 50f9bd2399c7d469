import QtQuick
import Torvale.Ui
import Torvale.Checklists

// The heading of a group under a title.
Item {
    id: cell

    required property SLCH_CLD_SubTitle handler

    implicitHeight: name.height + Theme.margin

    Caption {
        id: code

        x: Theme.margin
        anchors.baseline: name.baseline
        control: cell.handler.txt_Mprev_Code
        font.weight: Font.DemiBold
    }

    BodyText {
        id: name

        x: code.x + code.width + Theme.gap
        y: Theme.gap
        width: cell.width - x - Theme.margin
        control: cell.handler.txt_SubTitle
        font.weight: Font.DemiBold
    }
}
