import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Shell
import Torvale.Documents

// Three tabs and their filter over one list.
ScenePage {
    id: page

    required property GH_Documents handler

    header: SceneHeader {
        handler: page.handler.header
    }
    footer: ActionBar {
        ActionButton {
            control: page.handler.btn_Back
            text: qsTrId("txt_Volver")
            symbol: "arrow_back"
            onClicked: page.handler.structure.Volver()
        }
        Spacer {}
        BodyText {
            control: page.handler.txt_Total
            ink: Theme.second_ink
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
                control: page.handler.btn_Document
                text: qsTrId("txt_Documents")
                symbol: Theme.compact ? "" : "menu_book"
                onClicked: page.handler.btn_Document_OnClick()
            }
            Tab {
                control: page.handler.btn_Alarm
                text: qsTrId("txt_Alarms")
                symbol: Theme.compact ? "" : "warning"
                onClicked: page.handler.btn_Alarm_OnClick()
            }
            Tab {
                control: page.handler.btn_Material
                text: qsTrId("txt_Spareparts")
                symbol: Theme.compact ? "" : "handyman"
                onClicked: page.handler.btn_Material_OnClick()
            }
        }
        FilterBar {
            bar: page.handler.filter
        }
    }
    PageList {
        control: page.handler.pnl_Scroll
        empty_symbol: "menu_book"
    }
}
