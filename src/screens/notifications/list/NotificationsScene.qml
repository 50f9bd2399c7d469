import QtQuick
import Torvale.Ui
import Torvale.Shell
import Torvale.Notifications

// The communications under their filter.
ScenePage {
    id: page

    required property IH_Notifications handler

    header: SceneHeader {
        handler: page.handler.header
    }
    footer: ActionBar {
        ActionButton {
            control: page.handler.btn_Back
            text: qsTrId("txt_Volver")
            symbol: "arrow_back"
            onClicked: page.handler.btn_Return_OnClick()
        }
        Spacer {}
        BodyText {
            control: page.handler.panel.txt_Total
            ink: Theme.second_ink
        }
    }

    FilterBar {
        bar: page.handler.panel.filter
    }
    PageList {
        control: page.handler.panel.slh
        empty_symbol: "notifications_none"
    }
}
