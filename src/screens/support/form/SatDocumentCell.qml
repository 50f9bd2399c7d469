import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Support

// A document of the request: looked at, fetched from the desk, or taken off.
Card {
    id: cell

    required property SLCH_SAT_Document handler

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
            text: qsTrId("txt_SAT_View_Document")
            symbol: "visibility"
            onClicked: cell.handler.btn_View_Attach_OnClick()
        }
        IconButton {
            control: cell.handler.btn_Download_Attach
            text: qsTrId("txt_SAT_Download_Document")
            symbol: "download"
            onClicked: cell.handler.btn_Download_Attach_OnClick()
        }
        IconButton {
            control: cell.handler.btn_Row_Trash
            text: qsTrId("txt_Delete_Data_Title")
            symbol: "delete"
            onClicked: cell.handler.btn_Row_Trash_OnClick()
        }
    }
}
