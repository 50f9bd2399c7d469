import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.PendingJobs

// The classifications that an operation's template proposes for a job raised on one of its steps.
DialogFrame {
    id: dialog

    required property GH_Pending_Job_Classification handler

    title: qsTrId("txt_Proposed_Classifications")
    symbol: "account_tree"
    closable: true
    spacing: Theme.margin
    onClose_clicked: handler.Destroy()

    ColumnLayout {
        spacing: Theme.half_gap
        Layout.fillWidth: true

        Caption {
            objectName: "txt_Operation"
            text: (dialog.handler.txt_Parque_Maquina_Header.text ? dialog.handler.txt_Parque_Maquina_Header.text + " · " : "")
                  + dialog.handler.txt_Name_Header.text
            Layout.fillWidth: true
        }
        Caption {
            control: dialog.handler.txt_Description_Group
            Layout.fillWidth: true
        }
        BodyText {
            control: dialog.handler.txt_Description
            font.weight: Font.DemiBold
            Layout.fillWidth: true
        }
    }
    RowList {
        control: dialog.handler.slh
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
