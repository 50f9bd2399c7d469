import QtQuick
import Torvale.Ui
import Torvale.Shell
import Torvale.PendingJobs

// The changes that Maximo refused, of jobs and of their attachments.
ScenePage {
    id: page

    required property Conflict_Manager_Mediator handler

    header: SceneHeader {
        handler: page.handler.header
    }
    footer: ActionBar {
        ActionButton {
            control: page.handler.btn_Back
            text: qsTrId("txt_Volver")
            symbol: "arrow_back"
            onClicked: page.handler.Btn_Back()
        }
        Spacer {}
    }

    Tabs {
        Tab {
            control: page.handler.btn_Pending_Conflicts
            symbol: "build"
            onClicked: page.handler.Btn_Pending_Conflicts()
        }
        Tab {
            control: page.handler.btn_Attach_Conflicts
            symbol: "attach_file"
            onClicked: page.handler.Btn_Attach_Conflicts()
        }
    }
    PageList {
        control: page.handler.slh_Pending_Conflicts
        visible: page.handler.slh_Pending_Conflicts.visible
        empty_symbol: "task_alt"
    }
    PageList {
        control: page.handler.slh_Attach_Conflicts
        visible: page.handler.slh_Attach_Conflicts.visible
        empty_symbol: "task_alt"
    }
}
