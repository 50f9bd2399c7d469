import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Operations

// A colleague: the code and the group first, then the name.
CardButton {
    id: cell

    required property SLCH_Mates handler

    control: handler.btn_Select
    Accessible.name: handler.txt_Code.text
    onClicked: handler.Btn_Select_OnClick()

    contentItem: ColumnLayout {
        spacing: Theme.half_gap

        RowLayout {
            spacing: Theme.gap

            Chip {
                control: cell.handler.txt_Code
            }
            Caption {
                control: cell.handler.txt_Group
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
        BodyText {
            control: cell.handler.txt_User
            visible: text !== ""
            Layout.fillWidth: true
        }
    }
}
