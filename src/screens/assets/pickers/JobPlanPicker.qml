import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Assets

// The picker of a job plan.
DialogFrame {
    id: dialog

    required property Picker_Window handler
    readonly property IH_Search_Jobplan picker: handler.picker as IH_Search_Jobplan

    title: qsTrId("txt_Picker_Job_Plan")
    closable: true
    tall: true
    preferred_width: Theme.wide_dialog_width
    onClose_clicked: handler.Destroy()

    GridLayout {
        columns: Theme.compact ? 1 : 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap
        Layout.fillHeight: false

        PickerSearch {
            control: dialog.picker.IF_Search_Jpnum
            placeholderText: qsTrId("txt_Picker_Code")
        }
        PickerSearch {
            control: dialog.picker.IF_Search_Desc
            placeholderText: qsTrId("txt_Picker_Description")
        }
    }
    RowList {
        control: dialog.picker.SLH_Jobplans
        empty_text: qsTrId("txt_Picker_Empty")
        empty_symbol: "search_off"
    }
}
