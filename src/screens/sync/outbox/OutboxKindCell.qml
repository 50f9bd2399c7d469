import QtQuick
import Torvale.Ui
import Torvale.Sync

// A kind of unsent row, in line with its module's name.
Item {
    id: cell

    required property SLCH_Sending_Pending_Feedback handler

    implicitHeight: line.implicitHeight + Theme.gap

    BodyText {
        id: line

        anchors.fill: parent
        anchors.leftMargin: Theme.icon_size + 2 * Theme.margin
        control: cell.handler.txt_Descripcion_Notificacion
    }
}
