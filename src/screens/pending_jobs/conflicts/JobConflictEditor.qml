import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.PendingJobs

// A refused job, corrected over the screen that was open, which waits below as it was.
ScenePage {
    id: page

    required property IH_Edit_Pending_Conflict handler
    readonly property IH_Pending editor: handler.editor
    readonly property IH_General_Data_Pending general: editor.general

    function dismiss() {
        page.handler.Btn_Cerrar_OnClick();
    }

    header: TopBar {
        Icon {
            symbol: "sync_problem"
            ink: Theme.accent
            Layout.rightMargin: Theme.half_gap
        }
        Heading {
            text: qsTrId("txt_Job_Conflict")
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
    }
    footer: ActionBar {
        ActionButton {
            control: page.handler.btn_Cerrar
            text: qsTrId("txt_Volver")
            symbol: "arrow_back"
            onClicked: page.handler.Btn_Cerrar_OnClick()
        }
        Spacer {}
        ActionButton {
            control: page.general.btn_Add_Pending
            visible: control.visible && page.editor.pnl_Pending.visible
            text: qsTrId("txt_Save_Pending")
            symbol: "save"
            fill: Theme.accent
            onClicked: page.general.Btn_Save_OnClick()
        }
    }

    Caption {
        control: page.general.txt_Feedback_User
        visible: control.visible && page.editor.pnl_Pending.visible
        ink: Theme.accent
        font.weight: Font.DemiBold
        Layout.fillWidth: true
    }
    Scroller {
        follows: page.editor.first_wrong
        opacity: page.editor.pnl_Pending.visible ? 1 : 0

        JobGeneralData {
            handler: page.general
            Layout.fillWidth: true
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
