import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Sync

// The work that is stored on the device and not yet on the server.
ColumnLayout {
    id: outbox

    required property SH_Pending_Sending_Download_Manager handler

    spacing: Theme.gap

    RowList {
        control: outbox.handler.slh
        empty_text: qsTrId("txt_Outbox_Empty")
        empty_symbol: "cloud_done"
    }
    CardButton {
        control: outbox.handler.notice.pnl_Notificacion
        Layout.fillWidth: true

        contentItem: OutboxLine {
            symbol: "cloud_download"
            title: qsTrId("txt_Titulo_Alerta_Documentos_Pendientes")
            description: outbox.handler.notice.txt_Descripcion_Notificacion
            end_symbol: "chevron_right"
        }
    }
    RowLayout {
        visible: outbox.handler.slh.count > 0
        spacing: Theme.margin
        Layout.fillHeight: false

        Caption {
            text: qsTrId("txt_Outbox_Hint")
            Layout.fillWidth: true
        }
        ActionButton {
            objectName: "btn_Summary"
            text: qsTrId("txt_Outbox_Summary")
            symbol: "summarize"
            onClicked: outbox.handler.notice.create_Pending_Panel()
        }
    }
}
