import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Shell
import Torvale.Operations

// The protective equipment and the lock-out tools to tick before the steps.
ScenePage {
    id: page

    required property SH_OC_Epi handler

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
            text: qsTrId("txt_Epis_Title")
            Layout.fillWidth: true
        }
        BodyText {
            text: qsTrId("txt_Epis_Hint")
            ink: Theme.second_ink
            Layout.fillWidth: true
        }
        BodyText {
            control: page.handler.txt_OC_Error_EPIS
            ink: Theme.accent
            Layout.fillWidth: true
        }
        RowLayout {
            visible: page.handler.pnl_Loading_Sending.visible
            spacing: Theme.gap

            Spinner {}
            BodyText {
                text: qsTrId("txt_Epis_Loading")
                ink: Theme.second_ink
            }
        }
    }
    PageList {
        control: page.handler.pnl_Scroll
        empty_text: qsTrId("txt_Epis_Empty")
        empty_symbol: "verified_user"
    }
}
