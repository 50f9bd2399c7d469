import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// Chooses the content of an attachment, shows it and names it.
DialogFrame {
    id: dialog

    required property IH_New_Attach handler
    readonly property bool loading: handler.pnl_Loading_Photo.visible

    title: qsTrId("txt_Attach_Title")
    symbol: "attach_file"
    preferred_width: Theme.dialog_width + 2 * Theme.touch
    spacing: Theme.margin

    buttons: [
        DialogButton {
            objectName: "btn_Cancel"
            text: qsTrId("cancel_add_attach_button")
            onClicked: dialog.handler.Hide()
        },
        DialogButton {
            objectName: "btn_Save"
            enabled: !dialog.loading
            text: qsTrId("txt_Attach_Save")
            primary: true
            onClicked: dialog.handler.Btn_Save_OnClick()
        }
    ]

    Rectangle {
        implicitHeight: 5 * Theme.touch
        radius: Theme.radius
        color: sources.visible ? Theme.card : Theme.ground
        Layout.fillWidth: true

        GridLayout {
            id: sources

            anchors.fill: parent
            visible: dialog.handler.pnl_Add_Buttons.visible && !dialog.loading
            columns: Theme.compact ? 1 : 3
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            SourceButton {
                objectName: "btn_Camera"
                text: qsTrId("txt_Attach_Camera")
                symbol: "photo_camera"
                onClicked: dialog.handler.Open_Camera()
            }
            SourceButton {
                objectName: "btn_Gallery"
                text: qsTrId("txt_Attach_Gallery")
                symbol: "photo_library"
                onClicked: dialog.handler.Open_Gallery()
            }
            SourceButton {
                objectName: "btn_Find"
                text: qsTrId("txt_Attach_File")
                symbol: "folder_open"
                onClicked: dialog.handler.Btn_Find_OnClick()
            }
        }
        Spinner {
            anchors.centerIn: parent
            control: dialog.handler.pnl_Loading_Photo
            size: Theme.large_icon
        }
        PictureView {
            anchors.fill: parent
            anchors.margins: Theme.gap
            control: dialog.handler.img_Muestra
        }
        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap

            Icon {
                width: parent.width
                control: dialog.handler.img_File
                symbol: "upload_file"
                size: Theme.bar_height
                ink: Theme.second_ink
            }
            Caption {
                width: parent.width
                control: dialog.handler.IF_Path
                horizontalAlignment: Text.AlignHCenter
            }
        }
        ActionButton {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: Theme.gap
            control: dialog.handler.btn_Remove
            text: qsTrId("txt_Attach_Remove")
            shows_text: false
            symbol: "delete"
            onClicked: dialog.handler.Btn_Remove_Showed_Photo()
        }
    }
    Card {
        control: dialog.handler.pnl_Permissions_Needed
        fill: Qt.tint(Theme.card, Theme.wash(Theme.warning))
        padding: Theme.gap
        leftPadding: Theme.margin
        Layout.fillWidth: true

        RowLayout {
            width: parent.width
            spacing: Theme.gap

            BodyText {
                text: qsTrId("txt_Gallery_Refused")
                Layout.fillWidth: true
            }
            IconButton {
                objectName: "btn_Close_Permissions"
                text: qsTrId("txt_Close_Dialog")
                symbol: "close"
                onClicked: dialog.handler.Btn_close_Permissions_Needed_OnClick()
            }
        }
    }
    Caption {
        control: dialog.handler.Txt_Error
        ink: Theme.accent
        Layout.fillWidth: true
    }
    FormField {
        label: qsTrId("txt_Attach_Name")

        InputField {
            control: dialog.handler.IF_Doc_Name
            placeholderText: qsTrId("txt_Attach_Name_Hint")
            clearable: true
        }
    }
}
