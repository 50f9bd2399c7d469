import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// The folders of the device, to pick one file from.
DialogFrame {
    id: dialog

    required property File_Browser handler

    title_control: handler.txt_Title
    symbol: "folder_open"
    tall: true
    preferred_width: Theme.wide_dialog_width

    buttons: [
        DialogButton {
            control: dialog.handler.btn_Cancel
        },
        DialogButton {
            control: dialog.handler.btn_Load
            primary: true
        }
    ]

    RowLayout {
        spacing: Theme.gap
        Layout.fillHeight: false

        ActionButton {
            control: dialog.handler.btn_Up
            text: qsTrId("txt_Files_Up")
            shows_text: false
            symbol: "arrow_upward"
        }
        BodyText {
            control: dialog.handler.txt_Folder
            font.weight: Font.Medium
            wrapMode: Text.NoWrap
            elide: Text.ElideLeft
            Layout.fillWidth: true
        }
    }
    GridLayout {
        columns: Theme.compact ? 2 : 3
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap
        Layout.fillHeight: false

        InputField {
            control: dialog.handler.IF_Search
            symbol: "search"
            clearable: true
            Layout.columnSpan: Theme.compact ? 2 : 1
        }
        ActionButton {
            control: dialog.handler.btn_Filtered
            Layout.fillWidth: Theme.compact
        }
        ActionButton {
            control: dialog.handler.btn_All_Files
            text: qsTrId("txt_Files_All")
            Layout.fillWidth: Theme.compact
        }
    }
    RowList {
        control: dialog.handler.slh
        empty_text: qsTrId("txt_Files_None")
        empty_symbol: "folder_open"
    }
    InputField {
        control: dialog.handler.IF_File_Name
        onAccepted: if (dialog.handler.btn_Load.enabled) dialog.handler.btn_Load.click()
    }
}
