import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Shell

// What is new in this version.
DialogFrame {
    id: dialog

    required property Info_Version handler

    title: qsTrId("txt_Release_Notes")
    symbol: "new_releases"
    spacing: Theme.margin

    buttons: DialogButton {
        objectName: "btn_Close"
        text: qsTrId("txt_Close_Dialog")
        primary: true
        onClicked: dialog.handler.Destroy()
    }

    RowLayout {
        spacing: Theme.gap

        Chip {
            control: dialog.handler.txt_Version_Number
        }
        Caption {
            control: dialog.handler.txt_Version_date
        }
    }
    BodyText {
        control: dialog.handler.txt_Version_Info
        Layout.fillWidth: true
    }
}
