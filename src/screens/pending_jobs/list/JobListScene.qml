import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Shell
import Torvale.PendingJobs

// The jobs that the user may work on, under the quick filters.
ScenePage {
    id: page

    required property Pending_Jobs_Mediator handler

    header: SceneHeader {
        handler: page.handler.header
    }
    footer: ActionBar {
        ActionButton {
            control: page.handler.btn_Cerrar_Pending
            text: qsTrId("txt_Volver")
            symbol: "arrow_back"
            onClicked: page.handler.Btn_Cerrar_Pending_OnClick()
        }
        Spacer {}
        BodyText {
            control: page.handler.txt_Contador
            font.weight: Font.DemiBold
        }
        ActionButton {
            control: page.handler.btn_Init_Search
            text: qsTrId("txt_Advanced_Search")
            symbol: "manage_search"
            collapsible: true
            onClicked: page.handler.Btn_Init_Search_OnClick()
        }
        ActionButton {
            control: page.handler.btn_Go_To_Conflictos
            text: qsTrId("txt_Conflict_Manager")
            symbol: "sync_problem"
            collapsible: true
            onClicked: page.handler.Btn_Go_To_Conflictos()
        }
    }

    JobFilters {
        handler: page.handler.filters
        Layout.fillWidth: true
    }
    PageList {
        control: page.handler.slh
        empty_symbol: "build"
    }
    AdvancedSearch {
        parent: page
        anchors.fill: parent
        handler: page.handler.search
    }
    WarningPanel {
        parent: page
        anchors.fill: parent
        handler: page.handler.warning
    }
}
