import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Login

// The registration of the device, then the login.
WelcomePage {
    id: scene

    required property GH_Login handler

    footer: Caption {
        control: scene.handler.lbl_Version
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.wide_margin
    }

    RegistrationPanel {
        handler: scene.handler.registration
        Layout.fillWidth: true
    }
    Card {
        control: scene.handler.pnl_Login
        Layout.fillWidth: true

        StatusLine {
            width: parent.width
            title: scene.handler.txt_Title
            detail: scene.handler.txt_User
        }
    }
    Card {
        control: scene.handler.pnl_Upn
        Layout.fillWidth: true

        ColumnLayout {
            width: parent.width
            spacing: Theme.margin

            FormField {
                label: qsTrId("txt_Login_Upn")

                InputField {
                    control: scene.handler.IF_Upn
                    symbol: "person"
                    inputMethodHints: Qt.ImhEmailCharactersOnly
                }
            }
            PrimaryButton {
                control: scene.handler.btn_Login
                text: qsTrId("txt_Login_Enter")
                symbol: "login"
                Layout.alignment: Qt.AlignRight
                onClicked: scene.handler.Btn_Login_Click()
            }
        }
    }
}
