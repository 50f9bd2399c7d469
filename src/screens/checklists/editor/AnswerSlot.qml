import QtQuick
import QtQuick.Layouts
import Torvale.Checklists
import Torvale.Ui

// One answer of the editor: its colour, the control that its kind of question calls for, and the fixed answers.
Card {
    id: slot

    required property Answer_Slot handler

    objectName: handler.objectName
    control: handler.pnl_Answer
    padding: Theme.margin - Theme.half_gap
    Layout.fillWidth: true

    ColumnLayout {
        width: parent.width
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap

            Caption {
                control: slot.handler.txt_Title
                Layout.fillWidth: true
            }
            BodyText {
                text: slot.handler.img_Dot.text
                font.weight: Font.DemiBold
            }
            Dot {
                control: slot.handler.img_Dot
            }
        }
        InputField {
            control: slot.handler.if_Form
            placeholderText: qsTrId("txt_Editor_Type_Number")
            inputMethodHints: Qt.ImhFormattedNumbersOnly
        }
        InputField {
            id: free_text

            control: slot.handler.if_Alphanumeric_Value
            placeholderText: qsTrId("txt_Editor_Type_Text")
            rightPadding: Theme.touch
            onEditingFinished: cursorPosition = 0
            onTextChanged: if (!activeFocus) cursorPosition = 0

            Icon {
                objectName: "txt_Points"
                anchors.right: parent.right
                width: Theme.touch
                height: parent.height
                visible: free_text.contentWidth > free_text.width - free_text.leftPadding - free_text.rightPadding
                symbol: "more_horiz"
                ink: Theme.second_ink
            }
        }
        InputField {
            control: slot.handler.if_Date
            placeholderText: qsTrId("txt_Choose_Date")
            rightPadding: Theme.touch

            IconButton {
                objectName: "btn_Date"
                anchors.right: parent.right
                text: qsTrId("txt_Choose_Date")
                symbol: "event"
                onClicked: slot.handler.btn_Date_OnClcik()
            }
        }
        ActionButton {
            control: slot.handler.btn_Dd
            text: control.text || qsTrId("txt_Choose_Option")
            symbol: "expand_more"
            Layout.fillWidth: true
            onClicked: slot.handler.btn_Dd_Onclick()
        }
        Section {
            control: slot.handler.go_Componentes_Botones_QR

            Section {
                spacing: 0

                Heading {
                    control: slot.handler.IF_Serial_Number
                    Layout.fillWidth: true
                }
                Caption {
                    control: slot.handler.IF_Description
                    Layout.fillWidth: true
                }
            }
            ActionButton {
                objectName: "btn_Scan"
                text: qsTrId("txt_QR_Title")
                symbol: "qr_code_scanner"
                Layout.fillWidth: true
                onClicked: slot.handler.Btn_Scan_OnClick()
            }
        }
        GridLayout {
            columns: 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            FixedAnswer {
                control: slot.handler.btn_NoOk
            }
            FixedAnswer {
                control: slot.handler.btn_Corregido
            }
            FixedAnswer {
                control: slot.handler.btn_Pendiente
            }
            FixedAnswer {
                control: slot.handler.btn_NA
            }
        }
    }

    component FixedAnswer: ActionButton {
        Layout.fillWidth: true
        Layout.preferredWidth: 2 * Theme.touch
    }
}
