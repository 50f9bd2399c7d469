import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// A line between the parts of a card or a dialog.
Rectangle {
    implicitHeight: 1
    color: Theme.line
    Layout.fillWidth: true
}
