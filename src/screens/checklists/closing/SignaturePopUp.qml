import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Checklists

DialogFrame {
    id: dialog

    required property GH_Signature handler

    title: qsTrId("txt_CLD_Signature")
    symbol: "draw"
    preferred_width: Theme.compact_below
    follows: handler.first_wrong

    FormField {
        label: qsTrId("txt_CLD_Signer")

        InputField {
            control: dialog.handler.IF_Author
        }
    }
    SignaturePad {
        control: dialog.handler.pizarra
    }
    RowLayout {
        Caption {
            control: dialog.handler.txt_Missing
            ink: Theme.accent
            Layout.fillWidth: true
        }
        ActionButton {
            control: dialog.handler.btn_Borrar
            text: qsTrId("txt_CLD_Signature_Clear")
            symbol: "delete_outline"
            onClicked: dialog.handler.Btn_Borrar_OnClick()
        }
    }

    buttons: [
        DialogButton {
            control: dialog.handler.btn_Cancelar
            text: qsTrId("txt_Cancel")
            onClicked: dialog.handler.Btn_Cancelar_OnClick()
        },
        DialogButton {
            control: dialog.handler.btn_Aceptar
            text: qsTrId("txt_Accept")
            primary: true
            onClicked: dialog.handler.Btn_Aceptar_OnClick()
        }
    ]
}
