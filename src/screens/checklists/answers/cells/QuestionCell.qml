import QtQuick
import Torvale.Ui
import Torvale.Checklists

// A question, with its one or two dots, its quick answer and the button of the editor.
RowFrame {
    id: cell

    required property SLCH_CLD_Answer_Row handler

    row: handler

    marks: [
        Dot {
            control: cell.handler.img_Dot_1
        },
        Dot {
            control: cell.handler.img_Dot_2
        }
    ]

    buttons: [
        IconButton {
            control: cell.handler.img_Has_Photo
            text: qsTrId("txt_Question_Pictures")
            symbol: "image"
            ink: Theme.second_ink
            onClicked: cell.handler.Btn_Image_OnClick()
        },
        ActionButton {
            width: (Theme.compact ? 3.75 : 4.5) * Theme.touch
            control: cell.handler.btn_Quick_Answer
            onClicked: cell.handler.Btn_Quick_Answer_OnClick()
        },
        ActionButton {
            width: Theme.touch + Theme.gap
            control: cell.handler.btn_Respuesta
            text: qsTrId("txt_Edit_Answer")
            shows_text: false
            symbol: "edit"
            onClicked: cell.handler.Btn_Answers_OnClick()
        }
    ]
}
