import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.PendingJobs

// The statuses to which the job may move from the one it had when it was opened.
DialogFrame {
    id: panel

    required property IH_Change_State_Pending handler

    objectName: handler.pnl_Change_State.objectName
    visible: handler.pnl_Change_State.visible
    title: qsTrId("txt_Change_Status")
    symbol: "swap_horiz"
    closable: true
    onClose_clicked: handler.Close_Panel()

    FormField {
        label: qsTrId("txt_Status_Before")

        InputField {
            control: panel.handler.IF_Status_Before
            Layout.fillWidth: true
        }
    }
    FormField {
        label: qsTrId("txt_Status_Now")

        DropdownField {
            control: panel.handler.dd_Status_Now
            Layout.fillWidth: true
        }
    }

    buttons: [
        DialogButton {
            objectName: "btn_Cancelar_Status"
            text: qsTrId("txt_Cancelar")
            onClicked: panel.handler.Close_Panel()
        },
        DialogButton {
            control: panel.handler.btn_Aceptar_Status
            text: qsTrId("txt_Accept")
            primary: true
            onClicked: panel.handler.Btn_Aceptar_OnClick()
        }
    ]
}
