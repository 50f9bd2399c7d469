import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.PendingJobs

// The materials to add to a job: the technician's inventory, its favourites or the whole master.
DialogFrame {
    id: dialog

    required property IH_Add_Pending_Material handler

    title: qsTrId("txt_Material_Picker")
    closable: true
    tall: true
    busy: handler.searching
    preferred_width: Theme.wide_dialog_width
    onClose_clicked: handler.Btn_Close_OnClick()

    Tabs {
        Tab {
            control: dialog.handler.btn_Inventory
            text: qsTrId("txt_Material_Inventory")
            onClicked: dialog.handler.Btn_Inventory_Onclick()
        }
        Tab {
            control: dialog.handler.btn_Favorites
            text: qsTrId("txt_Material_Favorites")
            onClicked: dialog.handler.Btn_Favorites_Onclick()
        }
        Tab {
            control: dialog.handler.btn_Master
            text: qsTrId("txt_Material_Master")
            onClicked: dialog.handler.Btn_Master_Onclick()
        }
    }
    GridLayout {
        columns: Theme.compact ? 1 : 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap
        Layout.fillHeight: false

        InputField {
            control: dialog.handler.IF_Filter_Material_Itemnum
            placeholderText: qsTrId("txt_Material_Item_Number")
            symbol: "search"
            clearable: true
            Accessible.name: placeholderText
        }
        InputField {
            control: dialog.handler.IF_Filter_Material_Description
            placeholderText: qsTrId("txt_Description")
            symbol: "search"
            clearable: true
            Accessible.name: placeholderText
        }
    }
    RowList {
        control: dialog.handler.SL_Materials
        empty_text: dialog.handler.searching ? "" : qsTrId("txt_Material_None")
        empty_symbol: dialog.handler.searching ? "" : "search_off"
    }

    buttons: [
        DialogButton {
            control: dialog.handler.btn_Save
            text: qsTrId("txt_Material_Add")
            primary: true
            onClicked: dialog.handler.btn_Save_OnClick()
        }
    ]
}
