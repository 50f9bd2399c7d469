import QtQuick
import Torvale.Ui

// The ground and the outline of a field.
Rectangle {
    property bool active: false
    property bool invalid: false
    property bool read_only: false

    radius: Theme.small_radius
    color: read_only || !enabled ? Theme.ground : Theme.card
    border.width: invalid || (active && !read_only) ? 2 : 1
    border.color: invalid ? Theme.accent : read_only || !enabled ? Theme.line : active ? Theme.ink : Theme.outline
}
