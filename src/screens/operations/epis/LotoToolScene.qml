import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Shell
import Torvale.Operations

// The lock-out tools to tick before the steps.
ScenePage {
    id: page

    required property SH_OC_Loto_Tool handler

    header: SceneHeader {
        handler: page.handler.header
    }
    footer: ActionBar {
        ActionButton {
            control: page.handler.btn_Cancel
            text: qsTrId("txt_Cancelar")
            symbol: "close"
            onClicked: page.handler.Btn_Cancel_OnClick()
        }
        Spacer {}
        PrimaryButton {
            control: page.handler.btn_Continue
            text: qsTrId("txt_Epis_Continue")
            symbol: "arrow_forward"
            onClicked: page.handler.Btn_Continue_OnClick()
        }
    }

    ColumnLayout {
        spacing: Theme.half_gap
        Layout.fillWidth: true
        Layout.fillHeight: false

        Caption {
            control: page.handler.txt_Report
            visible: text !== ""
            maximumLineCount: 2
            Layout.fillWidth: true
        }
        Heading {
            text: qsTrId("txt_Loto_Tools_Title")
            Layout.fillWidth: true
        }
        BodyText {
            text: qsTrId("txt_Loto_Tools_Hint")
            ink: Theme.second_ink
            Layout.fillWidth: true
        }
        BodyText {
            control: page.handler.txt_OC_Error_EPIS
            ink: Theme.accent
            Layout.fillWidth: true
        }
    }
    PageList {
        control: page.handler.pnl_Scroll
        empty_text: qsTrId("txt_Loto_Tools_Empty")
        empty_symbol: "lock"
    }
}
