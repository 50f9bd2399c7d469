import QtQuick
import Torvale.Ui

// The options of a filter's field or level.
DialogFrame {
    id: dialog

    required property Filter_Option_Pop_Up handler

    title_control: handler.txt_Title
    closable: true
    busy: handler.pnl_Loading.visible
    tall: handler.search.IF_Search.visible
    has_buttons: handler.btn_Clear_Selection.visible
    onClose_clicked: handler.Destroy()

    buttons: DialogButton {
        control: dialog.handler.btn_Clear_Selection
        text: qsTrId("txt_Remove_Choice")
        symbol: "delete_outline"
    }

    InputField {
        control: dialog.handler.search.IF_Search
        clearable: true
    }
    RowList {
        control: dialog.handler.slh
        empty_text: dialog.busy ? qsTrId("txt_Cargando") : qsTrId("txt_No_Options")
        empty_symbol: dialog.busy ? "hourglass_empty" : "search_off"
        fits_rows: !dialog.tall
    }
}
