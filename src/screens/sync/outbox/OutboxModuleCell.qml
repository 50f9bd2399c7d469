import QtQuick
import Torvale.Ui
import Torvale.Sync

// A module with unsent work. A tap lists its kinds.
CardButton {
    id: cell

    required property SLCH_Sending_Pending handler

    onClicked: handler.btn_OnClick_Expand()

    contentItem: OutboxLine {
        symbol: "cloud_upload"
        title: cell.handler.txt_Titulo_Alerta.text
        description: cell.handler.txt_Descripcion_Notificacion
        end_symbol: cell.handler.ico_Expand.symbol
    }
}
