import QtQuick
import Torvale.Ui

// Says, in the middle of a viewer, why it has nothing to show, or that it is on its way.
Card {
    property alias symbol: notice.symbol
    property alias title: notice.title
    property alias text: notice.text
    property alias busy: notice.busy

    anchors.centerIn: parent
    width: Math.min(Theme.dialog_width, parent.width - 2 * Theme.margin)
    padding: Theme.wide_margin

    EmptyState {
        id: notice

        width: parent.width
    }
}
