import QtQuick
import Torvale.Ui

// The log files on the device.
DialogFrame {
    id: dialog

    required property GH_Debug_Handler handler

    title_control: handler.title_Txt
    closable: true
    tall: handler.slh.count > 6
    onClose_clicked: handler.Destroy()

    RowList {
        control: dialog.handler.slh
        empty_text: qsTrId("txt_No_Log_Files")
        empty_symbol: "description"
        fits_rows: !dialog.tall
    }
}
