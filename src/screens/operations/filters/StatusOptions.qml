import QtQuick
import Torvale.Ui
import Torvale.Operations

// The statuses that a status button of the filter offers.
DialogFrame {
    id: dialog

    required property GH_Filter_Pop_Up_Critical_Operations handler

    title_control: handler.Title
    closable: true
    has_buttons: false
    onClose_clicked: handler.Close()

    InputField {
        control: dialog.handler.search.IF_Search
        clearable: true
    }
    RowList {
        control: dialog.handler.slh
        empty_text: qsTrId("txt_No_Options")
        empty_symbol: "search_off"
        fits_rows: true
    }
}
