import QtQuick
import Torvale.Ui

// The options of a drop-down choice.
DialogFrame {
    id: dialog

    required property GH_DropDown_Selection handler

    title_control: handler.txt_Title
    closable: true
    tall: handler.pnl_Scroll_Selection.count > 5
    onClose_clicked: handler.Destroy()

    buttons: DialogButton {
        objectName: "Btn_Remove_DropDown_Item"
        text: qsTrId("txt_Remove_Choice")
        symbol: "delete_outline"
        onClicked: dialog.handler.Btn_Remove_DropDown_Item()
    }

    RowList {
        control: dialog.handler.pnl_Scroll_Selection
        empty_text: qsTrId("txt_No_Options")
        fits_rows: !dialog.tall
    }
}
