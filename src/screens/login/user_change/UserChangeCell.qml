import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Login

// A module, and how much of it is still unsent.
Card {
    id: cell

    required property SLCH_User_Change_Module handler

    RowLayout {
        width: parent.width
        spacing: Theme.margin

        Icon {
            symbol: "cloud_upload"
            ink: Theme.accent
        }
        ColumnLayout {
            spacing: Theme.half_gap

            BodyText {
                control: cell.handler.txt_alerta
                font.weight: Font.DemiBold
                Layout.fillWidth: true
            }
            Caption {
                control: cell.handler.txt_description
                Layout.fillWidth: true
            }
        }
    }
}
