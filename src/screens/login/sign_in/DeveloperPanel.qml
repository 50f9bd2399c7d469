import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Login

// Who logs in, outside production.
DialogFrame {
    id: panel

    required property IH_Login_PRE handler

    title: qsTrId("txt_Developer_Login")
    symbol: "science"
    spacing: Theme.margin

    FormField {
        label: qsTrId("txt_Developer_Launcher_User")

        InputField {
            control: panel.handler.Inpt_Actual_User
        }
    }
    PrimaryButton {
        control: panel.handler.Btn_Continue_Same_User
        text: qsTrId("txt_Developer_Same_User")
        Layout.alignment: Qt.AlignRight
    }
    Divider {}
    FormField {
        label: qsTrId("txt_Developer_Other_User")

        InputField {
            control: panel.handler.Inpt_Other_User
            inputMethodHints: Qt.ImhEmailCharactersOnly
        }
    }
    RowLayout {
        visible: panel.handler.Btn_Use_Previous_User.visible
        spacing: Theme.gap

        Caption {
            control: panel.handler.txt_Previous_Saved_User
            Layout.fillWidth: true
        }
        ActionButton {
            control: panel.handler.Btn_Use_Previous_User
            text: qsTrId("txt_Developer_Use_Previous")
        }
    }
    ActionButton {
        control: panel.handler.Btn_Continue_Other_User
        text: qsTrId("txt_Developer_Swap_User")
        Layout.alignment: Qt.AlignRight
    }
}
