import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Shell
import Torvale.Support

// The requests in two tabs, with their filter, and the way to a new one.
ScenePage {
    id: page

    required property GH_SAT_Menu handler

    header: SceneHeader {
        handler: page.handler.header
    }
    footer: ActionBar {
        ActionButton {
            control: page.handler.btn_Back
            text: qsTrId("txt_Volver")
            symbol: "arrow_back"
            onClicked: page.handler.btn_Volver()
        }
        BodyText {
            control: page.handler.txt_Total_SAT
            ink: Theme.second_ink
            font.weight: Font.DemiBold
        }
        Spacer {}
        PrimaryButton {
            control: page.handler.txt_Nuevo_SAT
            text: qsTrId("txt_Nuevo_SAT")
            symbol: "add"
            onClicked: page.handler.btn_Nuevo_SAT_Click()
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
                control: page.handler.txt_En_Curso
                text: qsTrId("txt_Title_Filter_SAT_InProgress")
                symbol: Theme.compact ? "" : "edit_note"
                onClicked: page.handler.btn_En_Curso_Click()
            }
            Tab {
                control: page.handler.txt_Solicitud_Enviada
                text: qsTrId("txt_Title_Filter_SAT_Sent")
                symbol: Theme.compact ? "" : "support_agent"
                onClicked: page.handler.btn_SAT_Cerrados()
            }
        }
        FilterBar {
            bar: page.handler.filter
        }
    }
    PageList {
        control: page.handler.pnl_Scroll_SAT
        empty_symbol: "support_agent"
    }
}
