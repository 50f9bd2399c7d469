import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Shell
import Torvale.Notifications
import Torvale.Checklists

ScenePage {
    id: page

    required property SH_CheckList_Menu handler
    readonly property GH_Checklist_Menu menu: handler.menu

    header: SceneHeader {
        handler: page.handler.header
    }

    RowLayout {
        spacing: Theme.gap
        Layout.fillHeight: false

        FilterBar {
            bar: page.handler.filter
        }
        UnreadBadge {
            handler: page.handler.unread
            Layout.alignment: Qt.AlignTop
        }
    }
    PageList {
        control: page.menu.pnl_Scroll
        empty_symbol: "fact_check"
    }

    footer: ActionBar {
        BodyText {
            control: page.menu.txt_Total
            ink: Theme.second_ink
            font.weight: Font.DemiBold
        }
        Spacer {}
        ActionButton {
            control: page.menu.btn_Conflictos
            text: qsTrId("txt_Conflict_Manager")
            symbol: "sync_problem"
            collapsible: true
            onClicked: page.menu.Btn_Go_To_Conflictos()
        }
        ActionButton {
            control: page.menu.btn_PendingJob
            text: qsTrId("txt_btn_OTS")
            symbol: "build"
            onClicked: page.menu.Btn_PendingJob_OnClick()
        }
    }
}
