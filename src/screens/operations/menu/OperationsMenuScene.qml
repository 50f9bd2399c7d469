import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Shell
import Torvale.Operations

// The templates, the reports in progress and the finished ones, a tab each over one list, with the side menu that
// leads to the pending jobs and the conflicts and clears the finished reports away.
ScenePage {
    id: page

    required property SH_OC_Menu handler
    readonly property GH_OC_Menu menu: handler.menu

    header: SceneHeader {
        handler: page.handler.header
    }
    footer: ActionBar {
        BodyText {
            control: page.menu.txt_Total_Rows
            ink: Theme.second_ink
            font.weight: Font.DemiBold
        }
        Spacer {}
        Badge {
            control: page.menu.txt_Ball_Pnl_Menu
        }
        ActionButton {
            control: page.menu.btn_Menu
            text: qsTrId("txt_OC_Menu_More")
            symbol: "menu"
            onClicked: page.menu.btn_Menu_OnClick()
        }
    }

    GridLayout {
        columns: Theme.compact ? 1 : 2
        columnSpacing: Theme.margin
        rowSpacing: Theme.gap
        Layout.fillHeight: false

        Tabs {
            Layout.fillWidth: Theme.compact
            Layout.preferredWidth: Theme.dialog_width

            Tab {
                control: page.menu.txt_Masters
                text: qsTrId("txt_Master")
                symbol: Theme.compact ? "" : "library_books"
                onClicked: page.menu.Btn_Masters_OnClick()
            }
            Tab {
                control: page.menu.txt_InProgress
                text: qsTrId("txt_InProgress")
                symbol: Theme.compact ? "" : "pending_actions"
                onClicked: page.menu.Btn_InProgress_OnClick()
            }
            Tab {
                control: page.menu.txt_Sent
                text: qsTrId("txt_Sent")
                symbol: Theme.compact ? "" : "task_alt"
                onClicked: page.menu.Btn_Sent_OnClick()
            }
        }
        OperationFilterBar {
            bar: page.handler.filter
        }
    }
    Card {
        control: page.menu.pnl_menu_Container
        Layout.fillWidth: true

        Flow {
            width: parent.width
            spacing: Theme.gap

            Row {
                spacing: Theme.half_gap

                ActionButton {
                    control: page.menu.btn_Side_InProgress
                    text: qsTrId("txt_OC_To_Attend")
                    symbol: "pending_actions"
                    onClicked: page.menu.Btn_Side_InProgress_OnClick()
                }
                Badge {
                    control: page.menu.txt_Ball_Pnl_Container
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            ActionButton {
                control: page.menu.btn_PendingJob
                text: qsTrId("txt_btn_OTS")
                symbol: "build"
                onClicked: page.menu.Btn_PendingJob_OnClick()
            }
            ActionButton {
                control: page.menu.btn_Conflictos
                text: qsTrId("txt_Conflict_Manager")
                symbol: "sync_problem"
                onClicked: page.menu.Btn_Go_To_Conflictos()
            }
            ActionButton {
                control: page.menu.btn_Delete_All
                text: qsTrId("txt_OC_Delete_All_Sent")
                symbol: "delete_sweep"
                onClicked: page.menu.Btn_Delete_All_OnClick()
            }
        }
    }
    PageList {
        control: page.menu.pnl_Scroll
        empty_symbol: "health_and_safety"
    }
}
