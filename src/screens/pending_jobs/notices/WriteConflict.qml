import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.PendingJobs

// A change that Maximo has refused, to deal with now or later.
DialogFrame {
    id: dialog

    required property Write_Conflict_Notice handler

    title: qsTrId("txt_Write_Conflict_Title")
    symbol: "sync_problem"
    spacing: Theme.margin

    buttons: [
        DialogButton {
            control: dialog.handler.btn_Delete_Conflict
            text: qsTrId("txt_Discard_Conflict")
            onClicked: dialog.handler.Btn_Delete_Conflict_OnClick()
        },
        DialogButton {
            control: dialog.handler.btn_Resolve_Later
            text: qsTrId("txt_Resolve_Later")
            primary: !dialog.handler.btn_Resolve_Now.visible
            onClicked: dialog.handler.Btn_Resolve_Later_OnClick()
        },
        DialogButton {
            control: dialog.handler.btn_Resolve_Now
            text: qsTrId("txt_Resolve_Now")
            primary: true
            onClicked: dialog.handler.Btn_Resolve_Now_OnClick()
        }
    ]

    BodyText {
        control: dialog.handler.txt_Subject
        font.weight: Font.Medium
        Layout.fillWidth: true
    }
    FormField {
        label: qsTrId("txt_Maximo_Reason")

        BodyText {
            control: dialog.handler.txt_Reason
            ink: Theme.accent
            Layout.fillWidth: true
        }
    }
    BodyText {
        text: qsTrId("txt_Write_Conflict_Later")
        ink: Theme.second_ink
        Layout.fillWidth: true
    }
}
