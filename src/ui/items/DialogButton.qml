import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// One of a dialog's `buttons`. On a phone they share the width.
ActionButton {
    property bool primary: false

    fill: primary ? Theme.accent : Theme.card
    Layout.fillWidth: Theme.compact
    Layout.preferredWidth: Math.max(implicitWidth, Theme.compact ? 3.5 * Theme.touch : 0)
    Layout.minimumWidth: Theme.compact ? Theme.touch : 2.5 * Theme.touch
}
