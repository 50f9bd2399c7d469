import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Checklists

DialogFrame {
    id: dialog

    required property GH_PopUp_Answer_Header_Statistics handler

    title: qsTrId("txt_CLD_Statistics")
    preferred_width: Theme.wide_dialog_width
    fills_phone: true
    spacing: Theme.margin

    Caption {
        control: dialog.handler.txt_Title_Checklist
        Layout.fillWidth: true
    }
    RowLayout {
        spacing: Theme.margin

        Pie_Item {
            control: dialog.handler.statisticsPie
            implicitWidth: (Theme.compact ? 2 : 3) * Theme.touch
            implicitHeight: implicitWidth
        }
        ColumnLayout {
            spacing: Theme.half_gap

            Heading {
                control: dialog.handler.txt_Completed
                Layout.fillWidth: true
            }
            Caption {
                control: dialog.handler.txt_Answered_Rows
                Layout.fillWidth: true
            }
            RowLayout {
                visible: dialog.handler.img_Signature_Realized.visible

                Icon {
                    control: dialog.handler.img_Signature_Realized
                }
                BodyText {
                    text: dialog.handler.img_Signature_Realized.text
                }
            }
        }
    }
    GridLayout {
        columns: Theme.compact ? 1 : 2
        columnSpacing: Theme.touch
        rowSpacing: Theme.margin

        ColumnLayout {
            spacing: Theme.compact ? Theme.half_gap : Theme.gap
            Layout.preferredWidth: Theme.dialog_width

            StatisticLine {
                label: qsTrId("txt_OK")
                control: dialog.handler.txt_Answers_OK
                fill: Theme.answer_green
                symbol: "check"
            }
            StatisticLine {
                label: qsTrId("txt_Sin_Completar")
                control: dialog.handler.txt_Answers_Pending
                fill: Theme.answer_blue
                symbol: "more_horiz"
            }
            StatisticLine {
                label: qsTrId("txt_NO_OK")
                control: dialog.handler.txt_Answers_NO_OK
                fill: Theme.answer_red
                symbol: "close"
            }
            StatisticLine {
                label: qsTrId("txt_Corrected")
                control: dialog.handler.txt_Answers_Corrected
                fill: Theme.answer_yellow
                symbol: "build"
            }
            StatisticLine {
                label: qsTrId("txt_NA")
                control: dialog.handler.txt_Answers_NA
                fill: Theme.answer_white
                symbol: "remove"
            }
            StatisticLine {
                label: qsTrId("txt_Not_Answered")
                control: dialog.handler.txt_Answers_Not_Answered
                fill: Theme.card
            }
            StatisticLine {
                label: qsTrId("txt_Not_Validated")
                control: dialog.handler.txt_Answer_Not_Validated
                fill: Theme.warning
                symbol: "priority_high"
            }
        }
        ColumnLayout {
            spacing: Theme.compact ? Theme.half_gap : Theme.gap
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: Theme.dialog_width

            Heading {
                text: qsTrId("txt_btn_OTS")
            }
            StatisticLine {
                label: qsTrId("txt_CLD_Jobs_From_App")
                control: dialog.handler.txt_Count_App_Created
            }
            StatisticLine {
                label: qsTrId("txt_CLD_Jobs_Unsent")
                control: dialog.handler.txt_Count_App_Create_Not_Sinchronized
            }
            StatisticLine {
                label: qsTrId("txt_CLD_Jobs_From_Maximo")
                control: dialog.handler.txt_Count_Maximo_Created
            }
            StatisticLine {
                label: qsTrId("txt_CLD_Jobs_Of_Turbine")
                control: dialog.handler.txt_Count_Maximo_Machine
            }
        }
    }

    buttons: [
        DialogButton {
            control: dialog.handler.btn_Signature
            text: qsTrId("txt_CLD_Sign")
            symbol: "draw"
            onClicked: dialog.handler.Btn_Signature_OnClick()
        },
        DialogButton {
            control: dialog.handler.btn_Aceptar
            text: qsTrId("txt_Accept")
            primary: true
            onClicked: dialog.handler.Btn_Aceptar_OnClick()
        }
    ]
}
