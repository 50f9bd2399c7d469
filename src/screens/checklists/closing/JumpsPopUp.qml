import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Checklists

DialogFrame {
    id: dialog

    required property Checklist_Jumps handler

    title: qsTrId("txt_CLD_More_Title")
    closable: true
    spacing: Theme.gap
    onClose_clicked: handler.Destroy()

    ActionButton {
        control: dialog.handler.btn_New_Pending_Job
        text: qsTrId("txt_CLD_New_Job")
        symbol: "add"
        Layout.fillWidth: true
        onClicked: dialog.handler.Btn_NewPendignJob_OnClick()
    }
    ActionButton {
        control: dialog.handler.btn_Pending_Jobs
        text: qsTrId("txt_btn_OTS")
        symbol: "build"
        Layout.fillWidth: true
        onClicked: dialog.handler.Btn_Go_To_Pending_Jobs()
    }
    ActionButton {
        control: dialog.handler.btn_Operaciones_Criticas
        text: qsTrId("txt_btn_OC")
        symbol: "health_and_safety"
        Layout.fillWidth: true
        onClicked: dialog.handler.Btn_Go_To_Operaciones_Criticas()
    }
    ActionButton {
        control: dialog.handler.btn_Conflict_Manager
        text: qsTrId("txt_Conflict_Manager")
        symbol: "sync_problem"
        Layout.fillWidth: true
        onClicked: dialog.handler.Btn_Go_To_Conflict_Manager()
    }
}
