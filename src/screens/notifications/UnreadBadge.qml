import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Notifications

// A bell with the number of unread communications.
CardButton {
    id: button

    required property Notificaciones_Pendientes handler

    control: handler.btn_Unread
    text: qsTrId("txt_Notifications")
    padding: Theme.gap
    onClicked: handler.OnClick()

    contentItem: RowLayout {
        spacing: Theme.half_gap

        Icon {
            symbol: "notifications"
        }
        Badge {
            control: button.handler.txt_Num_Not
        }
    }
}
