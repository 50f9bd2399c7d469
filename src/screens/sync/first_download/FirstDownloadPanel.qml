import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Sync

// How far the download that follows the login has come.
DialogFrame {
    id: panel

    required property GH_Animation_Download handler

    title_control: handler.txt_Title
    symbol: handler.txt_Title.symbol
    busy: symbol === ""
    spacing: Theme.margin

    buttons: DialogButton {
        control: panel.handler.btn_Close
        text: qsTrId("txt_First_Download_Close")
        primary: !panel.busy
        onClicked: panel.handler.btn_Close_OnClick()
    }

    BodyText {
        control: panel.handler.txt_Message
        Layout.fillWidth: true
    }
    RowLayout {
        spacing: Theme.margin

        ProgressLine {
            control: panel.handler.img_ProgressBar_Complete
        }
        Heading {
            control: panel.handler.txt_Porcentaje_Descarga
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.NoWrap
            Layout.minimumWidth: Theme.touch + Theme.gap
        }
    }
}
