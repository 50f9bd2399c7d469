import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Shell
import Torvale.PendingJobs

// One pending job: its general data and its attachments, each under its tab.
ScenePage {
    id: page

    required property IH_Pending_Job handler
    readonly property IH_Pending editor: handler.editor
    readonly property IH_General_Data_Pending general: editor.general

    header: SceneHeader {
        handler: page.handler.header
    }
    footer: ActionBar {
        ActionButton {
            control: page.handler.btn_Cerrar
            text: qsTrId("txt_Volver")
            symbol: "arrow_back"
            onClicked: page.handler.Btn_Cerrar_PendignJob_OnClick()
        }
        Spacer {}
        ActionButton {
            objectName: "btn_Go_To_Conflictos"
            visible: page.general.pnl_Conflict_Advice.visible && page.editor.pnl_Pending.visible
            text: qsTrId("txt_Conflict_Manager")
            symbol: "sync_problem"
            collapsible: true
            onClicked: page.general.Btn_Go_To_Conflictos()
        }
        ActionButton {
            control: page.general.btn_Add_Pending
            visible: control.visible && page.editor.pnl_Pending.visible
            text: qsTrId("txt_Save_Pending")
            symbol: "save"
            fill: Theme.accent
            onClicked: page.general.Btn_Save_OnClick()
        }
    }

    Tabs {
        visible: page.editor.pnl_Pending.visible

        Tab {
            control: page.editor.btn_General
            text: qsTrId("txt_General_Data")
            symbol: "description"
            onClicked: page.editor.On_Btn_Pressed(0)
        }
        Tab {
            control: page.editor.btn_Doc_Adjuntos
            text: qsTrId("txt_Attachments")
            symbol: "attach_file"
            onClicked: page.editor.On_Btn_Pressed(1)
        }
    }
    Caption {
        control: page.general.txt_Feedback_User
        visible: control.visible && page.editor.pnl_Pending.visible && page.editor.tab_active === 0
        ink: Theme.accent
        font.weight: Font.DemiBold
        Layout.fillWidth: true
    }
    Scroller {
        follows: page.editor.first_wrong
        visible: page.editor.tab_active === 0
        opacity: page.editor.pnl_Pending.visible ? 1 : 0

        JobGeneralData {
            handler: page.general
            Layout.fillWidth: true
        }
    }
    AttachmentsTab {
        handler: page.editor.attachments
        visible: handler.pnl_Attach.visible && page.editor.pnl_Pending.visible && page.editor.tab_active === 1
    }
    Item {
        visible: !page.editor.pnl_Pending.visible
        Layout.fillWidth: true
        Layout.fillHeight: true

        EmptyState {
            anchors.centerIn: parent
            symbol: "build"
            text: qsTrId("txt_No_Pending_Job_Open")
        }
    }
    JobStatusPanel {
        parent: page
        anchors.fill: parent
        handler: page.general.change_state
    }
    WarningPanel {
        parent: page
        anchors.fill: parent
        handler: page.general.warning
    }
}
