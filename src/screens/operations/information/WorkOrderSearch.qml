import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Operations

// The turbine's open work orders, narrowed by number and description.
DialogFrame {
    id: dialog

    required property GH_OC_OT_List_Search handler

    title: qsTrId("txt_OC_Work_Orders_Found")
    closable: true
    close_control: handler.btn_Close
    tall: true
    preferred_width: Theme.wide_dialog_width
    onClose_clicked: handler.Btn_Close_OnClick()

    GridLayout {
        columns: Theme.compact ? 1 : 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap
        Layout.fillHeight: false

        InputField {
            control: dialog.handler.if_Workorder_Code
            placeholderText: qsTrId("txt_OC_Work_Order")
            symbol: "search"
            clearable: true
            inputMethodHints: Qt.ImhDigitsOnly
            Accessible.name: placeholderText
        }
        InputField {
            control: dialog.handler.if_Description
            placeholderText: qsTrId("txt_OC_Work_Order_Description")
            symbol: "search"
            clearable: true
            Accessible.name: placeholderText
        }
    }
    RowList {
        control: dialog.handler.slh_OT_List
        empty_text: qsTrId("txt_OC_No_Work_Orders")
        empty_symbol: "search_off"
    }

    buttons: [
        DialogButton {
            text: qsTrId("txt_OC_Clear_Filters")
            onClicked: dialog.handler.btn_Remove_All_Filter_Value()
        }
    ]
}
