import QtQuick
import Torvale.Ui

// Says, in the middle of a viewer, why it has nothing to show.
Card {
    property alias symbol: notice.symbol
    property alias title: notice.title
    property alias text: notice.text

    anchors.centerIn: parent
    width: Math.min(Theme.dialog_width, parent.width - 2 * Theme.margin)
    padding: Theme.wide_margin

    EmptyState {
        id: notice

        width: parent.width
    }
}
