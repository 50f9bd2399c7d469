import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Assets

// A picker's rows under its search fields.
ColumnLayout {
    id: tab

    required property Picker_List list

    spacing: Theme.gap

    GridLayout {
        columns: Theme.compact ? 1 : 3
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap
        Layout.fillHeight: false

        PickerSearch {
            control: tab.list.IF_Search_Code
            placeholderText: qsTrId("txt_Picker_Code")
        }
        PickerSearch {
            control: tab.list.IF_Search_Desc
            placeholderText: qsTrId("txt_Picker_Description")
        }
        PickerSearch {
            control: tab.list.IF_Search_Route
            placeholderText: qsTrId("txt_Picker_Route")
        }
    }
    RowList {
        control: tab.list.slh
        empty_text: qsTrId("txt_Picker_Empty")
        empty_symbol: "search_off"
    }
}
