import QtQuick
import Torvale.Ui

// A short notice over everything. It takes no taps.
Rectangle {
    id: toast

    property alias text: label.text

    objectName: "toast"
    visible: text !== ""
    width: Math.min(Math.ceil(label.implicitWidth) + 2 * Theme.margin, Theme.dialog_width, parent.width - 2 * Theme.margin)
    height: label.implicitHeight + Theme.wide_margin
    radius: Theme.radius
    color: Theme.band
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    BodyText {
        id: label

        anchors.centerIn: parent
        width: toast.width - 2 * Theme.margin
        ink: Theme.light_ink
        horizontalAlignment: Text.AlignHCenter
    }
}
