import QtQuick
import Torvale.Ui
import Torvale.Checklists

// A title of the checklist. On a phone its counters go under its name.
CardButton {
    id: cell

    required property SLCH_CLD_Title handler
    readonly property int first_line: Math.max(name.height + Theme.margin, Theme.compact ? Theme.touch - Theme.gap : Theme.bar_height)

    control: handler.btn_Desplegar
    fill: Theme.band
    implicitHeight: first_line + (Theme.compact ? counters.height + Theme.gap : 0)

    component Counter: Chip {
        opacity: control.enabled ? 1 : 0.5
    }

    Icon {
        id: sign

        x: Theme.margin - Theme.half_gap
        y: (cell.first_line - height) / 2
        control: cell.handler.img_Desplegar
        ink: Theme.light_ink
    }

    Caption {
        id: code

        anchors.left: sign.right
        anchors.leftMargin: Theme.gap
        y: (cell.first_line - height) / 2
        control: cell.handler.txt_Mprev_Code
        ink: Theme.line
    }

    Heading {
        id: name

        x: code.x + code.width + Theme.gap
        y: (cell.first_line - height) / 2
        width: (Theme.compact ? cell.width : counters.x) - x - Theme.margin
        control: cell.handler.txt_Title
        ink: Theme.light_ink
    }

    Row {
        id: counters

        x: cell.width - width - Theme.margin + Theme.half_gap
        y: Theme.compact ? cell.first_line : (cell.first_line - height) / 2
        spacing: Theme.gap - Theme.half_gap / 2

        Counter {
            control: cell.handler.txt_Green
            fill: Theme.answer_green
        }

        Counter {
            control: cell.handler.txt_Red
            fill: Theme.answer_red
        }

        Counter {
            control: cell.handler.txt_Blue
            fill: Theme.answer_blue
        }

        Counter {
            control: cell.handler.txt_Yellow
            fill: Theme.answer_yellow
        }

        Counter {
            control: cell.handler.txt_Grey
            fill: Theme.answer_white
        }

        Counter {
            control: cell.handler.txt_White
            fill: Theme.card
        }
    }
}
