import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// One subject of the settings, under its heading.
Card {
    default property alias rows: column.data
    property alias title: heading.text

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: Theme.dialog_width

    Section {
        id: column

        width: parent.width

        Heading {
            id: heading

            Layout.fillWidth: true
        }
    }
}
