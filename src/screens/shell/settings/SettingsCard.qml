import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Shell

// One subject of the settings, under its heading.
Card {
    default property alias rows: column.data
    property alias title: heading.text

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: Theme.dialog_width

    contentItem: ColumnLayout {
        spacing: Theme.gap

        Heading {
            id: heading

            Layout.fillWidth: true
        }
        Section {
            id: column
        }
        Item {
            Layout.fillHeight: true
        }
    }
    bottomPadding: Theme.gap
}
