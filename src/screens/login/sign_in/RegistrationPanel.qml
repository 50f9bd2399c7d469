import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Login

// The wait for the registration, or its failure and the way to try again.
Card {
    id: panel

    required property GH_Registration handler

    control: handler.registration_Panel

    ColumnLayout {
        width: parent.width
        spacing: Theme.margin

        StatusLine {
            title: panel.handler.registration_Title_Text
        }
        StatusLine {
            title: panel.handler.registration_Error_Text
            symbol: "error_outline"
        }
        FormField {
            visible: panel.handler.registration_Device_ID.visible
            label: qsTrId("txt_Device_Identifier")

            BodyText {
                control: panel.handler.registration_Device_ID
                Layout.fillWidth: true
            }
        }
        PrimaryButton {
            control: panel.handler.registration_Retry_Button
            text: qsTrId("txt_Registration_Retry")
            symbol: "refresh"
            Layout.alignment: Qt.AlignRight
            onClicked: panel.handler.Btn_Registration_Retry_Click()
        }
    }
}
