import QtQuick
import Torvale.Ui
import Torvale.Checklists

// A row to read, with a thumbnail of its pictures.
RowFrame {
    id: cell

    required property SLCH_CLD_Information handler

    row: handler
    color: Qt.tint(Theme.card, Theme.wash(Theme.answer_blue))

    marks: Icon {
        symbol: "info"
        ink: Theme.second_ink
    }

    buttons: CardButton {
        width: 2 * Theme.touch
        height: Theme.touch
        padding: Theme.half_gap
        control: cell.handler.img_Has_Photo
        text: qsTrId("txt_Question_Pictures")
        onClicked: cell.handler.Btn_Image_OnClick()

        contentItem: PictureView {
            control: cell.handler.img_Information
        }

        Badge {
            anchors.right: parent.right
            anchors.rightMargin: Theme.half_gap
            anchors.verticalCenter: parent.verticalCenter
            control: cell.handler.txt_Ball
        }
    }
}
