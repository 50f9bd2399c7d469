import QtQuick
import Torvale.Ui

// The main action of a screen or a dialog; it stands at the bottom right.
ActionButton {
    fill: Theme.accent
}
