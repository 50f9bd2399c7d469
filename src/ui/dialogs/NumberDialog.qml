import QtQuick
import Torvale.Ui

// Asks for a work-order number.
MessageDialog {
    id: dialog

    InputField {
        control: dialog.handler.IF_Comentarios
        placeholderText: qsTrId("txt_Work_Order_Placeholder")
        inputMethodHints: Qt.ImhPreferNumbers
    }
}
