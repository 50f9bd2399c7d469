import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Shell

// A wind farm and its number of turbines.
Card {
    id: cell

    required property SLCH_User_Info_Location handler

    RowLayout {
        width: parent.width
        spacing: Theme.gap + Theme.half_gap

        Icon {
            symbol: "air"
            ink: Theme.second_ink
        }
        BodyText {
            control: cell.handler.txt_name
            font.weight: Font.DemiBold
            Layout.fillWidth: true
        }
        Caption {
            text: qsTrId("txt_Settings_Turbines")
        }
        Chip {
            control: cell.handler.if_Count
        }
    }
}
