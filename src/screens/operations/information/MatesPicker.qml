import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Operations

// The colleagues to choose the technician or the supervisor from, narrowed by code, group and name.
DialogFrame {
    id: dialog

    required property GH_OC_Selector_Mates handler

    title_control: handler.txt_Boss.visible ? handler.txt_Boss : handler.txt_Tech
    closable: true
    close_control: handler.btn_Close
    tall: true
    preferred_width: Theme.wide_dialog_width
    onClose_clicked: handler.Btn_Close_OnClick()

    GridLayout {
        columns: Theme.compact ? 1 : 3
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap
        Layout.fillHeight: false

        InputField {
            control: dialog.handler.if_Code
            placeholderText: qsTrId("txt_OC_Mate_Code")
            symbol: "search"
            clearable: true
            Accessible.name: placeholderText
        }
        InputField {
            control: dialog.handler.if_Group
            placeholderText: qsTrId("txt_OC_Mate_Group")
            symbol: "search"
            clearable: true
            Accessible.name: placeholderText
        }
        InputField {
            control: dialog.handler.if_User
            placeholderText: qsTrId("txt_OC_Mate_Name")
            symbol: "search"
            clearable: true
            Accessible.name: placeholderText
        }
    }
    RowList {
        control: dialog.handler.slh
        empty_text: qsTrId("txt_OC_No_Mates")
        empty_symbol: "person_off"
    }

    buttons: [
        DialogButton {
            text: qsTrId("txt_OC_Clear_Filters")
            onClicked: dialog.handler.btn_Remove_All_Filter_Value()
        }
    ]
}
