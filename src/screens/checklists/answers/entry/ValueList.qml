import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Checklists

// The values that a question offers.
DialogFrame {
    id: dialog

    required property GH_Row_Drop_Down_PopUp handler

    title: qsTrId("txt_Choose_Answer")
    closable: true
    tall: handler.slh.count > 7
    onClose_clicked: handler.Destroy()

    BodyText {
        control: dialog.handler.txt_Question_Description
        ink: Theme.second_ink
        maximumLineCount: 3
        elide: Text.ElideRight
        Layout.fillWidth: true
    }

    RowList {
        control: dialog.handler.slh
        empty_text: qsTrId("txt_No_Options")
        fits_rows: !dialog.tall
    }
}
