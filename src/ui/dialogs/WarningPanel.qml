import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// The template of `IH_Warning`. A screen lays it over its content with `anchors.fill`. It asks her to confirm what she
// chose, so it bears a question's mark.
DialogFrame {
    id: panel

    required property IH_Warning handler

    objectName: handler.pnl_Warning_Inside.objectName
    visible: handler.pnl_Warning_Inside.visible
    title: qsTrId("txt_Aviso")
    symbol: "help"
    tone: Theme.band

    buttons: [
        DialogButton {
            control: panel.handler.btn_Cancelar
            text: qsTrId("txt_Cancelar")
        },
        DialogButton {
            control: panel.handler.btn_Aceptar
            text: qsTrId("txt_Accept")
            primary: true
        }
    ]

    BodyText {
        control: panel.handler.txt_Informacion_Warning
        Layout.fillWidth: true
    }
    InputArea {
        control: panel.handler.IF_Memo
        placeholderText: qsTrId("txt_Comment_Placeholder")
        Layout.topMargin: Theme.gap
    }
    Caption {
        control: panel.handler.txt_Memo_Error
        ink: Theme.accent
        Layout.fillWidth: true
    }
}
