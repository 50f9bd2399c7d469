import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// Asks how many copies to print.
MessageDialog {
    id: dialog

    RowLayout {
        spacing: Theme.gap
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.gap

        ActionButton {
            control: dialog.handler.btn_Minus
            text: qsTrId("txt_Fewer_Copies")
            symbol: "remove"
            shows_text: false
        }
        Heading {
            control: dialog.handler.txt_Print_Pages_Number
            font.pixelSize: Theme.title_size
            horizontalAlignment: Text.AlignHCenter
            Layout.preferredWidth: Theme.bar_height
        }
        ActionButton {
            control: dialog.handler.btn_Plus
            text: qsTrId("txt_More_Copies")
            symbol: "add"
            shows_text: false
        }
    }
}
