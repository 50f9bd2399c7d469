import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.PendingJobs

// An attachment of the job: stored, to be downloaded, or a change that Maximo has still to take or has refused.
Card {
    id: cell

    required property SLCH_Report_Attach handler

    padding: Theme.gap
    leftPadding: Theme.margin

    ColumnLayout {
        width: parent.width
        spacing: Theme.half_gap

        RowLayout {
            spacing: Theme.gap
            Layout.fillWidth: true

            Icon {
                symbol: "attach_file"
                ink: Theme.second_ink
            }
            ColumnLayout {
                spacing: 0
                Layout.fillWidth: true

                BodyText {
                    control: cell.handler.txt_doc_name
                    font.weight: Font.Medium
                    Layout.fillWidth: true
                }
                Flow {
                    id: made
                    spacing: Theme.gap
                    Layout.fillWidth: true

                    Caption {
                        control: cell.handler.txt_doctype
                        font.weight: Font.DemiBold
                    }
                    // A long name wraps rather than run under the buttons. Its width on one line is measured
                    // apart: bound to its own implicit width, a text that may break after a slash loops.
                    Caption {
                        id: created

                        control: cell.handler.txt_create
                        visible: text !== ""
                        width: Math.min(one_line.implicitWidth, made.width)

                        Text {
                            id: one_line

                            visible: false
                            text: created.text
                            textFormat: created.textFormat
                            font: created.font
                        }
                    }
                }
            }
            IconButton {
                control: cell.handler.btn_Download
                text: qsTrId("txt_Download_Attachment")
                symbol: "download"
                onClicked: cell.handler.Btn_Download_OnClick()
            }
            IconButton {
                control: cell.handler.btn_Open
                text: qsTrId("txt_Document_Open")
                symbol: "visibility"
                onClicked: cell.handler.Btn_Open_OnClick()
            }
            IconButton {
                control: cell.handler.btn_Row_Trash
                text: qsTrId("txt_Delete_Data_Title")
                symbol: "delete"
                ink: Theme.accent
                onClicked: cell.handler.Btn_Row_Trash_OnClick()
            }
        }
        RowLayout {
            objectName: "pnl_Not_Saved"
            visible: cell.handler.pnl_Not_Saved.visible
            spacing: Theme.gap
            Layout.fillWidth: true

            Icon {
                symbol: "cloud_upload"
                ink: Theme.second_ink
            }
            Caption {
                control: cell.handler.txt_Write_State
                Layout.fillWidth: true
            }
        }
        RowLayout {
            objectName: "pnl_Conflict"
            visible: cell.handler.pnl_Conflict.visible
            spacing: Theme.gap
            Layout.fillWidth: true

            Icon {
                symbol: "error"
                ink: Theme.accent
            }
            Caption {
                text: qsTrId("txt_Write_State_Conflict")
                ink: Theme.accent
                Layout.fillWidth: true
            }
            ActionButton {
                control: cell.handler.btn_Conflict
                symbol: "arrow_forward"
                onClicked: cell.handler.Btn_Go_To_Conflictos()
            }
        }
    }
}
