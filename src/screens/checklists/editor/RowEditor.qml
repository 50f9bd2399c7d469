import QtQuick
import QtQuick.Layouts
import Torvale.Checklists
import Torvale.Ui

// One question with all that goes with its answer: in two columns where there is room.
DialogFrame {
    id: editor

    required property IH_PopUp_Row_Handler handler

    title: qsTrId("txt_Editor_Title")
    symbol: "edit"
    preferred_width: Theme.wide_dialog_width
    fills_phone: true
    spacing: Theme.margin
    follows: handler.first_wrong

    GridLayout {
        columns: Theme.compact ? 1 : 2
        columnSpacing: Theme.margin
        rowSpacing: Theme.gap

        QuestionHeading {
            handler: editor.handler.heading
            Layout.fillWidth: true
        }
        RowLayout {
            visible: priority.control.visible || references.wanted
            spacing: Theme.gap
            Layout.fillWidth: false

            Chip {
                id: priority

                control: editor.handler.txt_ResolutionPriorityName
                text: qsTrId("txt_Editor_Priority").arg(control.text)
                border.color: Theme.outline
                border.width: Qt.colorEqual(color, Theme.card) ? 1 : 0
            }
            ReferenceButtons {
                id: references

                handler: editor.handler.references
            }
        }
    }
    ParentAnswer {
        handler: editor.handler.parent_answer
    }
    GridLayout {
        columns: Theme.compact ? 1 : 2
        columnSpacing: Theme.wide_margin
        rowSpacing: Theme.margin

        Section {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredWidth: Theme.dialog_width

            AnswerSlot {
                handler: editor.handler.first
            }
            AnswerSlot {
                handler: editor.handler.second
            }
        }
        Section {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredWidth: Theme.dialog_width

            InputArea {
                control: editor.handler.if_Comentarios
                placeholderText: qsTrId("txt_Comment_Placeholder")
                minimum_height: 2 * Theme.touch
            }
            Needed {
                control: editor.handler.txt_Comment_Needed
                text: qsTrId("txt_Editor_Comment_Needed")
            }
            ColumnLayout {
                // The photos with what says that one is needed, as one field.
                objectName: "pnl_Photos"
                spacing: Theme.gap

                ActionButton {
                    control: editor.handler.photos.img_Camera
                    Layout.fillWidth: true
                    onClicked: editor.handler.photos.Btn_Photo_OnClick()

                    Badge {
                        control: editor.handler.photos.txt_Photos_Count
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.gap
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                Needed {
                    control: editor.handler.photos.txt_Photo_Needed
                    text: qsTrId("txt_Editor_Photo_Needed")
                }
            }
            RowLayout {
                spacing: Theme.gap

                ActionButton {
                    control: editor.handler.btn_New_Pending_Job
                    text: qsTrId("txt_Editor_New_Job")
                    symbol: Theme.compact ? "" : "add"
                    Layout.fillWidth: true
                    onClicked: editor.handler.Btn_New_Pending_Job_OnClick()
                }
                ActionButton {
                    control: editor.handler.btn_Show_Pending_Jobs
                    Layout.fillWidth: true
                    onClicked: editor.handler.Btn_Show_Pending_Jobs_OnClick()
                }
            }
        }
    }

    buttons: [
        DialogButton {
            objectName: "btn_Cancelar"
            text: qsTrId("txt_Cancelar")
            onClicked: editor.handler.btn_Cancelar_OnClick()
        },
        DialogButton {
            objectName: "btn_Aceptar"
            text: qsTrId("txt_Accept")
            primary: true
            onClicked: editor.handler.btn_Aceptar_OnClick()
        }
    ]

    // What the answer lacks, under the field that it lacks, since the red frame alone does not say it.
    component Needed: Caption {
        ink: Theme.accent
        Layout.fillWidth: true
        Layout.topMargin: -Theme.half_gap
    }
}
