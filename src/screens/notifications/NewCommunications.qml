import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Notifications

// Says that there are new communications. Its one way out leads to them.
DialogFrame {
    id: dialog

    required property GH_Notificacion_Panel handler

    title: qsTrId("txt_Notifications")
    symbol: "notifications_active"

    buttons: DialogButton {
        control: dialog.handler.btn_Aceptar
        text: qsTrId("txt_See_Notifications")
        primary: true
        onClicked: dialog.handler.btn_Aceptar_Notificaciones_Vistas()
    }

    BodyText {
        control: dialog.handler.txt_Message
        Layout.fillWidth: true
    }
}
