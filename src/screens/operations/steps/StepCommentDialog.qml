import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Operations

// Why a step cannot be done, with a photo of it and the jobs that it leaves.
DialogFrame {
    id: dialog

    required property Pop_Up_Handler_Photo handler

    title_control: dialog.handler.txt_Title
    symbol: "block"
    fills_phone: true
    follows: handler.first_wrong

    BodyText {
        control: dialog.handler.txt_Comment_Title
        Layout.fillWidth: true
    }
    InputArea {
        control: dialog.handler.if_Comment
        minimum_height: 2 * Theme.touch
    }
    Caption {
        visible: dialog.handler.if_Comment.invalid
        text: qsTrId("txt_OC_Comment_Needed")
        ink: Theme.accent
        Layout.fillWidth: true
    }
    ColumnLayout {
        // The photo with what says that it is needed, as one field.
        objectName: "pnl_Photo"
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap

            ActionButton {
                control: dialog.handler.btn_Photo
                text: dialog.handler.has_photo ? qsTrId("txt_OC_Retake_Photo") : qsTrId("txt_OC_Take_Photo")
                symbol: "photo_camera"
                Layout.fillWidth: true
                onClicked: dialog.handler.Btn_Photo_OnClick()
            }
            PictureView {
                control: dialog.handler.img_Comment
            }
        }
        Caption {
            objectName: "txt_Photo_Needed"
            visible: dialog.handler.btn_Photo.invalid
            text: qsTrId("txt_OC_Photo_Needed")
            ink: Theme.accent
            Layout.fillWidth: true
        }
    }
    CheckField {
        control: dialog.handler.tgl_Pending_Job_Option
        text: qsTrId("txt_OC_Job_Required")
        Layout.fillWidth: true
    }
    RowLayout {
        visible: dialog.handler.btn_Add_Pending_Jobs.visible
        spacing: Theme.gap

        ActionButton {
            control: dialog.handler.btn_Add_Pending_Jobs
            text: qsTrId("txt_OC_New_Job")
            symbol: "add"
            Layout.fillWidth: true
            onClicked: dialog.handler.Btn_Add_Pending_Jobs_OnClick()
        }
        ActionButton {
            control: dialog.handler.btn_Show_Pending_Jobs
            symbol: "build"
            Layout.fillWidth: true
            onClicked: dialog.handler.Btn_Show_Pending_Jobs_OnClick()
        }
    }

    buttons: [
        DialogButton {
            control: dialog.handler.btn_Cancel
            text: qsTrId("txt_Cancel")
            onClicked: dialog.handler.Btn_Cancel_OnClick()
        },
        DialogButton {
            control: dialog.handler.btn_Accept
            text: qsTrId("txt_Accept")
            primary: true
            onClicked: dialog.handler.Btn_Accept_OnClick()
        }
    ]
}
