import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// A field under its name.
Section {
    property alias label: caption.text

    spacing: Theme.half_gap

    Caption {
        id: caption

        Layout.fillWidth: true
    }
}
