import QtQuick
import Torvale.Ui

// Stands in the middle of an empty list, and says what will fill it.
Column {
    id: empty

    property Control control
    property string symbol: "inbox"
    property string title
    property string text: control?.text ?? ""
    // A wait, in place of the symbol.
    property bool busy: false

    objectName: control?.objectName ?? ""
    visible: control?.visible ?? true
    width: Math.min(Theme.dialog_width, (parent?.width ?? 0) - 2 * Theme.wide_margin)
    spacing: Theme.gap

    Icon {
        width: empty.width
        visible: !empty.busy
        symbol: empty.symbol
        size: Theme.large_icon
        ink: Theme.outline
    }
    Spinner {
        width: empty.width
        visible: empty.busy
        size: Theme.large_icon
    }
    Heading {
        width: empty.width
        visible: text !== ""
        text: empty.title
        horizontalAlignment: Text.AlignHCenter
    }
    BodyText {
        width: empty.width
        text: empty.text
        ink: Theme.second_ink
        horizontalAlignment: Text.AlignHCenter
    }
}
