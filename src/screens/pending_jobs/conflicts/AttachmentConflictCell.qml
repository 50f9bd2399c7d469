import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.PendingJobs

// A refused change of an attachment. Tapping it opens it for correction.
CardButton {
    id: cell

    required property SLCH_Attach_Conflict handler

    control: handler.btn_Open
    Accessible.name: handler.txt_doc_name.text
    onClicked: handler.Btn_Open_OnClick()

    contentItem: RowLayout {
        spacing: Theme.margin

        Icon {
            symbol: "attach_file"
            ink: Theme.second_ink
            Layout.alignment: Qt.AlignTop
        }
        ColumnLayout {
            spacing: Theme.half_gap
            Layout.fillWidth: true

            RowLayout {
                spacing: Theme.gap

                ShortCaption {
                    control: cell.handler.txt_mode
                    font.weight: Font.DemiBold
                }
                Caption {
                    control: cell.handler.txt_doctype
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
            BodyText {
                control: cell.handler.txt_doc_name
                font.weight: Font.Medium
                Layout.fillWidth: true
            }
            BodyText {
                control: cell.handler.txt_conflict
                ink: Theme.accent
                Layout.fillWidth: true
            }
        }
        IconButton {
            control: cell.handler.btn_Row_Trash
            symbol: "delete"
            Accessible.name: qsTrId("txt_Discard_Conflict")
            Layout.alignment: Qt.AlignTop
            onClicked: cell.handler.Btn_Row_Trash_OnClick()
        }
    }
}
