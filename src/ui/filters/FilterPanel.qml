import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// Edits the filter of any module.
DialogFrame {
    id: panel

    required property Filter_Panel handler

    title_control: handler.txt_Title_Filter_Advanced
    closable: true
    preferred_width: Theme.wide_dialog_width
    spacing: Theme.margin
    // With tabs, a height that followed the open one would move them from under the finger.
    tall: handler.btn_General_Filter.visible
    onClose_clicked: handler.btn_Close()

    buttons: [
        ActionButton {
            objectName: "btn_Return"
            text: qsTrId("txt_Volver")
            symbol: "arrow_back"
            collapsible: true
            onClicked: panel.handler.btn_Return_OnClick()
        },
        DialogButton {
            objectName: "btn_Remove_All_Filters"
            text: qsTrId("txt_Filter_Clear_Fields")
            onClicked: panel.handler.btn_Remove_All_Filters()
        },
        DialogButton {
            objectName: "btn_Accept_Filters"
            text: qsTrId("txt_Filter_Apply")
            primary: true
            onClicked: panel.handler.btn_Accept_Filters()
        }
    ]

    Tabs {
        Tab {
            control: panel.handler.btn_General_Filter
            onClicked: panel.handler.show_tab(true)
        }
        Tab {
            control: panel.handler.btn_Simple_Filter
            onClicked: panel.handler.show_tab(false)
        }
    }
    FilterRows {
        control: panel.handler.pnl_Filter_Structure
        filter_rows: panel.handler.level_rows
    }
    FilterRows {
        control: panel.handler.pnl_Filter
        filter_rows: panel.handler.field_rows
    }
    Item {
        visible: panel.tall
        Layout.fillHeight: true
    }
}
