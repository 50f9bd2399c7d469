import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.PendingJobs

// A refused attachment, to correct and send again.
DialogFrame {
    id: dialog

    required property IH_Edit_Attach_Conflict handler

    title: qsTrId("txt_Attachment_Conflict")
    symbol: "sync_problem"
    spacing: Theme.margin

    buttons: [
        DialogButton {
            control: dialog.handler.btn_Cancel
            text: qsTrId("txt_Cancelar")
            onClicked: dialog.handler.Btn_Cancel_OnClick()
        },
        DialogButton {
            control: dialog.handler.btn_Delete_Retry
            text: qsTrId("txt_Retry_Delete")
            primary: true
            onClicked: dialog.handler.Btn_Accept_OnClick()
        },
        DialogButton {
            control: dialog.handler.btn_Save
            text: qsTrId("txt_Send_Again")
            primary: true
            onClicked: dialog.handler.Btn_Accept_OnClick()
        }
    ]

    Chip {
        control: dialog.handler.txt_Conflict_Mode
        fill: Theme.band
    }
    BodyText {
        control: dialog.handler.IF_Attachment_Refering
        Layout.fillWidth: true
    }
    FormField {
        label: qsTrId("txt_Attachment_Name")

        InputField {
            control: dialog.handler.IF_docname
            Layout.fillWidth: true
        }
    }
    BodyText {
        control: dialog.handler.txt_Attach_Name_Error
        ink: Theme.accent
        Layout.fillWidth: true
    }
    FormField {
        label: qsTrId("txt_Maximo_Reason")

        BodyText {
            control: dialog.handler.IF_conflict
            ink: Theme.accent
            Layout.fillWidth: true
        }
    }
    BodyText {
        control: dialog.handler.txt_Not_Downloaded
        text: qsTrId("txt_Attachment_Not_On_Device")
        ink: Theme.second_ink
        Layout.fillWidth: true
    }
    RowLayout {
        spacing: Theme.gap

        ActionButton {
            control: dialog.handler.btn_Open
            text: qsTrId("txt_Open_Attachment")
            symbol: "visibility"
            onClicked: dialog.handler.Btn_Open_OnClick()
        }
        ActionButton {
            control: dialog.handler.btn_new_doc
            text: qsTrId("txt_Replace_Attachment")
            symbol: "upload_file"
            onClicked: dialog.handler.Btn_ReAdd_Attachment()
        }
    }
}
