import QtQuick
import Torvale.Ui
import Torvale.Operations

// Leaves an operation for the menu, on the reports in progress.
ActionButton {
    required property PH_OC_Exit_Button exit

    control: exit
    text: qsTrId("txt_OC_Exit")
    symbol: "logout"
    collapsible: true
    onClicked: exit.Btn_Exit_OnClick()
}
