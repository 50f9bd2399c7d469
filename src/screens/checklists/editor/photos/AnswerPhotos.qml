import QtQuick
import QtQuick.Layouts
import Torvale.Checklists
import Torvale.Ui

// The photos of the row in the editor, under their four filters.
DialogFrame {
    id: dialog

    required property GH_CLD_Photos_Pop_Up handler

    title: qsTrId("txt_Photos_Title")
    symbol: "photo_camera"
    preferred_width: Theme.wide_dialog_width
    tall: true
    closable: true
    spacing: Theme.margin
    onClose_clicked: handler.Destroy()

    GridLayout {
        columns: Theme.compact ? 2 : 4
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap
        Layout.fillHeight: false

        InputField {
            control: dialog.handler.IF_PhotoID
            placeholderText: qsTrId("txt_Photos_Number")
            symbol: "search"
            inputMethodHints: Qt.ImhDigitsOnly
        }
        InputField {
            control: dialog.handler.IF_Photo_Name
            placeholderText: qsTrId("txt_Photos_Name")
            symbol: "search"
        }
        DateField {
            control: dialog.handler.IF_Photo_Date
            placeholderText: qsTrId("txt_Fecha_OC")
        }
        InputField {
            control: dialog.handler.IF_Photo_Created_By
            placeholderText: qsTrId("txt_Photos_Author")
            symbol: "search"
        }
    }
    Caption {
        visible: dialog.handler.IF_Photo_Date.invalid
        text: dialog.handler.IF_Photo_Date.no_such_day ? qsTrId("txt_Filter_No_Such_Date") : qsTrId("txt_Filter_Bad_Date")
        ink: Theme.accent
        Layout.fillWidth: true
    }
    RowList {
        control: dialog.handler.slh_Documents
        empty_text: qsTrId("txt_Photos_None")
        empty_symbol: "photo_camera"
    }

    buttons: DialogButton {
        objectName: "btn_Attach"
        text: qsTrId("txt_Editor_Add_Photo")
        symbol: "add_a_photo"
        primary: true
        onClicked: dialog.handler.Btn_Attach_OnClick()
    }
}
