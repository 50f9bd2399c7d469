import QtQuick
import QtQuick.Layouts
import Torvale.Checklists
import Torvale.Ui

// The classifications that a question proposes for a pending job.
DialogFrame {
    id: dialog

    required property GH_CLD_Question_Row_Classification handler

    title: qsTrId("txt_Proposed_Classifications")
    symbol: "account_tree"
    closable: true
    spacing: Theme.margin
    onClose_clicked: handler.Destroy()

    RowLayout {
        spacing: Theme.gap

        QuestionHeading {
            handler: dialog.handler.heading
            Layout.fillWidth: true
        }
        Dot {
            control: dialog.handler.img_Dot
        }
    }
    RowList {
        control: dialog.handler.slh
        empty_text: qsTrId("txt_Proposed_None")
        fits_rows: true
    }

    buttons: DialogButton {
        control: dialog.handler.btn_New_Pending_Job
        text: qsTrId("txt_Editor_New_Job")
        symbol: "add"
        primary: true
        onClicked: dialog.handler.Btn_Create_Empty_Pending_Job()
    }
}
