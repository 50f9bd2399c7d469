import QtQuick
import QtQuick.Layouts
import Torvale.Shell
import Torvale.Ui
import Torvale.Assets

// The picker of a classification or a location.
DialogFrame {
    id: dialog

    required property Picker_Window handler
    readonly property Tree_Picker picker: handler.picker as Tree_Picker

    title_control: picker.txt_Title
    closable: true
    tall: true
    preferred_width: Theme.wide_dialog_width
    onClose_clicked: handler.Destroy()

    Tabs {
        visible: dialog.picker.pnl_Tabs.visible

        Tab {
            control: dialog.picker.btn_Tree_Tab
            text: qsTrId("txt_Picker_Tree")
            Layout.preferredWidth: Theme.dialog_width
        }
        Tab {
            control: dialog.picker.btn_General_Tab
            text: qsTrId("txt_Picker_General")
            Layout.preferredWidth: Theme.dialog_width
        }
    }
    Breadcrumb {
        crumbs: dialog.picker.route
        capitals: false
        visible: dialog.picker.btn_Tree_Tab.selected && crumbs.length > 0
        onTapped: index => dialog.picker.btn_Back(index)
    }
    PickerTab {
        list: dialog.picker.tree
        visible: dialog.picker.btn_Tree_Tab.selected
    }
    PickerTab {
        list: dialog.picker.general
        visible: dialog.picker.btn_General_Tab.selected
    }
}
