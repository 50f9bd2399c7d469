import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Checklists

// A title, a zone, a priority or a status to tick.
CardButton {
    id: cell

    required property SLCH_CLD_Filter_Option handler

    control: handler.tgl_Answer_Value
    verticalPadding: Theme.gap

    contentItem: RowLayout {
        spacing: Theme.gap

        Icon {
            symbol: cell.selected ? "check_box" : "check_box_outline_blank"
            ink: cell.selected ? Theme.accent : Theme.second_ink
        }

        Caption {
            control: cell.handler.txt_NumeroAgrupacion
        }

        BodyText {
            control: cell.handler.txt_Item
            Layout.fillWidth: true
        }

        Chip {
            control: cell.handler.txt_Porcentaje
        }

        Dot {
            control: cell.handler.img_Filter
        }
    }
}
