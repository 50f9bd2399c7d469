import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// A title and a description to read.
DialogFrame {
    id: dialog

    required property GH_PopUp_Info handler

    title_control: handler.txt_Title_Info
    symbol: "info"
    tone: Theme.band
    closable: true

    onClose_clicked: handler.Btn_Close_PopUp_OnClick()

    BodyText {
        control: dialog.handler.txt_Desc_Info
        Layout.fillWidth: true
    }
}
