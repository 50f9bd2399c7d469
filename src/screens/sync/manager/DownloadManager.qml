import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Sync

// The files to download and the work to send.
DialogFrame {
    id: dialog

    required property GH_PopUp_Descarga handler

    title_control: handler.txt_Title_Download_Manager
    preferred_width: Theme.wide_dialog_width
    closable: true
    tall: true
    onClose_clicked: handler.Btn_Close_PopUp_OnClick()

    Tabs {
        visible: !dialog.handler.pnl_Download_List.visible

        Tab {
            control: dialog.handler.btn_Download_Menu
            text: qsTrId("txt_Downloads_Tab")
            symbol: "cloud_download"
            Layout.preferredWidth: Theme.touch
            onClicked: dialog.handler.onClick_Download_Menu()
        }
        Tab {
            control: dialog.handler.btn_Sending
            text: qsTrId("txt_Outbox_Tab")
            symbol: "cloud_upload"
            Layout.preferredWidth: Theme.touch
            onClicked: dialog.handler.onClick_Sendings_Menu()
        }
    }
    ColumnLayout {
        visible: dialog.handler.pnl_Download_Menu.visible
        spacing: Theme.gap

        ModuleButton {
            handler: dialog.handler.btn_Documentos
        }
        ModuleButton {
            handler: dialog.handler.btn_Notificaciones
        }
        ModuleButton {
            handler: dialog.handler.btn_Checklist
        }
        ModuleButton {
            handler: dialog.handler.btn_Instrucciones
        }
        ModuleButton {
            handler: dialog.handler.btn_OC_InProgress
        }
        Item {
            Layout.fillHeight: true
        }
    }
    FileList {
        handler: dialog.handler.gh_Items_Scroll
        visible: dialog.handler.pnl_Download_List.visible
        onBack_clicked: dialog.handler.onClick_Download_Menu()
    }
    Outbox {
        handler: dialog.handler.outbox
        visible: dialog.handler.pnl_Sending.visible
    }
}
