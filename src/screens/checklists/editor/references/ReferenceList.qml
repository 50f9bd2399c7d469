import QtQuick
import Torvale.Checklists
import Torvale.Ui

// The documents and pictures of a question.
DialogFrame {
    id: dialog

    required property IH_CLD_Attachment_Documents handler

    title_control: handler.txt_Title
    symbol: "attach_file"
    closable: true
    onClose_clicked: handler.Destroy()

    RowList {
        control: dialog.handler.slh2
        fits_rows: true
    }
}
