import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// Asks for a comment.
MessageDialog {
    id: dialog

    InputArea {
        control: dialog.handler.IF_Comentarios
        placeholderText: qsTrId("txt_Comment_Placeholder")
        Layout.topMargin: Theme.gap
    }
    Caption {
        visible: dialog.handler.IF_Comentarios.invalid
        text: qsTrId("txt_Comment_Required")
        ink: Theme.accent
        Layout.fillWidth: true
    }
}
