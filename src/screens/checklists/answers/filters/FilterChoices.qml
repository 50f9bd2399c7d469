import QtQuick
import Torvale.Ui
import Torvale.Checklists

// The choices of one filter of a checklist.
DialogFrame {
    id: dialog

    required property IH_CLD_Listables handler

    title_control: handler.txt_Listable
    closable: true
    tall: true
    onClose_clicked: handler.Destroy()

    buttons: [
        DialogButton {
            control: dialog.handler.btn_Delete_Filter
            text: qsTrId("txt_Clear_Row_Filter")
            symbol: "delete_outline"
            onClicked: dialog.handler.Delete_Filter_OnClick()
        },
        DialogButton {
            objectName: "btn_Accept"
            primary: true
            text: qsTrId("txt_Accept")
            onClicked: dialog.handler.Destroy()
        }
    ]

    InputField {
        control: dialog.handler.if_Filtro
        placeholderText: qsTrId("txt_Search_Options")
        symbol: "search"
        clearable: true
    }

    RowList {
        control: dialog.handler.slh
        empty_text: qsTrId("txt_No_Options")
    }
}
