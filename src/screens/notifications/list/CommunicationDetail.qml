import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Notifications

// Who sent a communication, when, and all that it says.
DialogFrame {
    id: dialog

    required property GH_Notificacion_Detalle handler

    title: qsTrId("txt_Communication")
    symbol: "notifications"
    spacing: Theme.margin

    buttons: DialogButton {
        objectName: "btn_Dismiss"
        text: qsTrId("txt_Close_Dialog")
        primary: true
        onClicked: dialog.handler.Close()
    }

    GridLayout {
        columns: 2
        columnSpacing: Theme.margin
        rowSpacing: Theme.half_gap

        Caption {
            text: qsTrId("txt_Communication_Sender")
        }
        BodyText {
            control: dialog.handler.Remitente
            Layout.fillWidth: true
        }
        Caption {
            text: qsTrId("txt_Communication_Date")
        }
        BodyText {
            control: dialog.handler.Fecha
            Layout.fillWidth: true
        }
    }
    Divider {
        Layout.fillWidth: true
    }
    BodyText {
        control: dialog.handler.Mensaje
        Layout.fillWidth: true
    }
}
