import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// A value beside its name.
RowLayout {
    property alias label: caption.text
    property alias control: value.control

    spacing: Theme.margin

    Caption {
        id: caption
    }
    BodyText {
        id: value

        text: control.text || "—"
        horizontalAlignment: Text.AlignRight
        Layout.fillWidth: true
    }
}
