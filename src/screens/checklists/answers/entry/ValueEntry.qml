import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Checklists

// The number or the text that answers one question.
DialogFrame {
    id: dialog

    required property GH_Question_Value handler

    title: handler.numeric ? qsTrId("txt_Enter_Number") : qsTrId("txt_Enter_Text")
    closable: true
    onClose_clicked: handler.Destroy()

    buttons: DialogButton {
        objectName: "btn_Accept"
        primary: true
        text: qsTrId("txt_Accept")
        onClicked: dialog.handler.btn_Accept_OnClick()
    }

    QuestionHeading {
        handler: dialog.handler.heading
    }

    RowLayout {
        spacing: Theme.gap
        Layout.topMargin: Theme.gap

        Dot {
            control: dialog.handler.img_Dot
        }

        InputField {
            control: dialog.handler.if_Value
            inputMethodHints: dialog.handler.numeric ? Qt.ImhFormattedNumbersOnly : Qt.ImhNoPredictiveText
            onAccepted: dialog.handler.btn_Accept_OnClick()
            Component.onCompleted: forceActiveFocus()
        }
    }

    Caption {
        visible: dialog.handler.if_Value.invalid
        text: dialog.handler.numeric ? qsTrId("txt_Number_Needed") : qsTrId("txt_Text_Needed")
        ink: Theme.accent
        Layout.fillWidth: true
    }
}
