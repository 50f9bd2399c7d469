import QtQuick
import Torvale.Ui
import Torvale.Checklists

// The card of a question or of an information row: `marks`, code and text, then its documents and `buttons`. On a
// phone the buttons go under the text. It is placed by hand, since layouts are slow to make while scrolling.
Rectangle {
    id: frame

    required property Row_Cell row
    property alias marks: mark_row.data
    property alias buttons: button_row.data
    readonly property int inset: Theme.gap
    readonly property bool stacked: Theme.compact && actions.width > Theme.touch
    readonly property int first_line: Math.max(description.height + 2 * inset, stacked ? Theme.touch - Theme.gap : Theme.bar_height)

    implicitHeight: first_line + (stacked ? actions.height + inset : 0)
    radius: Theme.radius
    color: Theme.card
    border.color: Theme.line

    Row {
        id: mark_row

        x: Theme.margin - Theme.half_gap
        y: (frame.first_line - height) / 2
        spacing: Theme.gap
    }

    Caption {
        id: code

        x: mark_row.x + mark_row.width + Theme.gap
        y: (frame.first_line - height) / 2
        control: frame.row.txt_Mprev_Code
        font.weight: Font.DemiBold
    }

    BodyText {
        id: description

        x: code.x + code.width + Theme.gap
        y: (frame.first_line - height) / 2
        width: (frame.stacked ? frame.width : actions.x) - x - frame.inset
        control: frame.row.txt_Description

        MouseArea {
            y: -parent.y
            width: parent.width
            height: frame.first_line
            onClicked: frame.row.Btn_ShowDescription_OnClick()
        }
    }

    Row {
        id: actions

        x: frame.width - width - frame.inset
        y: frame.stacked ? frame.first_line : (frame.first_line - height) / 2
        spacing: Theme.gap

        IconButton {
            control: frame.row.btn_Repository
            text: qsTrId("txt_Question_Documents")
            symbol: "description"
            ink: Theme.second_ink
            onClicked: frame.row.Btn_Document_OnClick()
        }

        Row {
            id: button_row

            spacing: Theme.gap
        }
    }
}
