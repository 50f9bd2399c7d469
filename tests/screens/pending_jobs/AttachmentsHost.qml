import QtQuick
import Torvale.Ui
import Torvale.PendingJobs

// The attachments tab alone, as the job editor holds it.
ScenePage {
    id: page

    required property var handler

    header: TopBar {
        Logo {}
    }

    AttachmentsTab {
        handler: page.handler.attachments
    }
}
