import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Checklists

DialogFrame {
    id: panel

    required property GH_Migracion handler

    title_control: handler.txt_Actualizacion_APP
    busy: true

    BodyText {
        control: panel.handler.txt_Message
        Layout.fillWidth: true
    }
    Heading {
        control: panel.handler.txt_Progress
        Layout.alignment: Qt.AlignHCenter
    }
}
