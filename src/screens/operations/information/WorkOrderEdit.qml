import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Operations

// The work order of the report under way, typed or chosen among the turbine's open ones.
DialogFrame {
    id: dialog

    required property GH_OC_OT_Edit handler

    // Out of the way while its search runs, and back with its answer.
    visible: handler.pnl_Edit.visible
    title: qsTrId("txt_OC_Edit_Work_Order")
    follows: handler.first_wrong

    RowLayout {
        spacing: Theme.gap

        InputField {
            control: dialog.handler.if_OC_Work_Order
            symbol: "assignment"
            inputMethodHints: Qt.ImhDigitsOnly
            Accessible.name: qsTrId("txt_OC_Work_Order")
        }
        ActionButton {
            control: dialog.handler.btn_Search_OT
            text: qsTrId("txt_OC_Search_OTs")
            symbol: "search"
            collapsible: true
            onClicked: dialog.handler.btn_Search_OT_OnClick()
        }
    }

    buttons: [
        DialogButton {
            control: dialog.handler.btn_Cancel
            text: qsTrId("txt_Cancelar")
            onClicked: dialog.handler.btn_Cancel_OnClick()
        },
        DialogButton {
            control: dialog.handler.btn_Accept
            text: qsTrId("txt_Accept")
            primary: true
            onClicked: dialog.handler.btn_Accept_OnClick()
        }
    ]
}
