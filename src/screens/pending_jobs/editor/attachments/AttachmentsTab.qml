import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.PendingJobs

// The attachments tab of the job editor: the job's files, the button that adds one, and the notice of a download.
Item {
    id: tab

    required property IH_Attach_Pending handler

    objectName: "pnl_Attach"
    visible: handler.pnl_Attach.visible
    implicitHeight: column.implicitHeight
    Layout.fillWidth: true
    Layout.fillHeight: true

    ColumnLayout {
        id: column

        anchors.fill: parent
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true

            Spacer {}
            ActionButton {
                control: tab.handler.Btn_New_Row
                text: qsTrId("txt_New_Document")
                symbol: "note_add"
                onClicked: tab.handler.Btn_Add_Attachment()
            }
        }
        RowList {
            control: tab.handler.slh_Attach
            spacing: Theme.gap
            empty_text: qsTrId("txt_No_Attachments")
            empty_symbol: "attach_file"
        }
    }

    Barrier {
        visible: notice.visible
    }
    Card {
        id: notice

        control: tab.handler.pnl_Downloading
        anchors.centerIn: parent
        width: Math.min(Theme.dialog_width, tab.width - 2 * Theme.margin)
        padding: Theme.wide_margin

        ColumnLayout {
            width: parent.width
            spacing: Theme.margin

            ColumnLayout {
                objectName: "pnl_Downloading_Progress"
                visible: tab.handler.pnl_Downloading_Progress.visible
                spacing: Theme.margin
                Layout.fillWidth: true

                RowLayout {
                    spacing: Theme.gap
                    Layout.fillWidth: true

                    Spinner {}
                    BodyText {
                        text: qsTrId("txt_Downloading_Attachment")
                        Layout.fillWidth: true
                    }
                }
                ProgressLine {
                    control: tab.handler.img_Downloading
                }
            }
            ColumnLayout {
                objectName: "pnl_Downloading_Error"
                visible: tab.handler.pnl_Downloading_Error.visible
                spacing: Theme.margin
                Layout.fillWidth: true

                RowLayout {
                    spacing: Theme.gap
                    Layout.fillWidth: true

                    Icon {
                        symbol: "cloud_off"
                        ink: Theme.accent
                    }
                    BodyText {
                        text: qsTrId("txt_Download_Attachment_Error")
                        Layout.fillWidth: true
                    }
                }
                RowLayout {
                    Layout.fillWidth: true

                    Spacer {}
                    ActionButton {
                        objectName: "btn_Close_Downloading_Error"
                        text: qsTrId("txt_Close_Dialog")
                        onClicked: tab.handler.Btn_Close_Downloading_Error()
                    }
                }
            }
        }
    }
}
