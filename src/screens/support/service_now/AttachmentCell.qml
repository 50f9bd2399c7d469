import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Support

// A file of the incident.
Card {
    id: cell

    required property SLCH_SN_Attachment handler

    RowLayout {
        width: parent.width
        spacing: Theme.gap

        Icon { symbol: "description" }
        BodyText {
            control: cell.handler.txt_doc_name
            Layout.fillWidth: true
        }
        IconButton {
            control: cell.handler.btn_View_Attach
            symbol: "visibility"
            onClicked: cell.handler.btn_View_Attach_OnClick()
        }
        IconButton {
            control: cell.handler.btn_Row_Trash
            symbol: "delete"
            onClicked: cell.handler.btn_Row_Trash_OnClick()
        }
    }
}
