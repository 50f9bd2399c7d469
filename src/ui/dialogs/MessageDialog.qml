import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// The common dialog: up to three messages, details that unfold, and the buttons that its handler
// offers. What a template built on it declares follows the messages.
DialogFrame {
    id: dialog

    required property Pop_Up_Handler handler

    title_control: handler.title
    close_control: handler.close_PopUp
    symbol: handler.title.symbol
    tone: handler.tone
    has_buttons: handler.accept_Button.visible || handler.cancel_Button.visible

    buttons: [
        DialogButton {
            control: dialog.handler.details_Button
            text: qsTrId("txt_Dialog_Details")
            symbol: dialog.handler.details.visible ? "expand_less" : "expand_more"
            onClicked: dialog.handler.Toggle_Details()
        },
        DialogButton {
            control: dialog.handler.cancel_Button
            visible: dialog.handler.cancel_Button.visible && !dialog.handler.no_by_default
        },
        DialogButton {
            control: dialog.handler.accept_Button
            primary: !dialog.handler.no_by_default
        },
        // Where refusing is the default, it takes the main action's place.
        DialogButton {
            control: dialog.handler.cancel_Button
            visible: dialog.handler.cancel_Button.visible && dialog.handler.no_by_default
            primary: true
        }
    ]

    BodyText {
        control: dialog.handler.message
        visible: text !== ""
        Layout.fillWidth: true
    }
    BodyText {
        control: dialog.handler.message2
        visible: text !== ""
        Layout.fillWidth: true
    }
    BodyText {
        control: dialog.handler.message3
        visible: text !== ""
        Layout.fillWidth: true
    }
    Card {
        visible: dialog.handler.details.visible
        fill: Theme.ground
        Layout.fillWidth: true
        Layout.topMargin: Theme.gap

        Caption {
            width: parent.width
            control: dialog.handler.details
        }
    }
}
