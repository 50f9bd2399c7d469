import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Operations

// An item that the photo did not show.
RowLayout {
    id: cell

    required property SLCH_Missing_EPI handler

    spacing: Theme.gap

    Icon {
        symbol: "cancel"
        size: Theme.small_icon
        ink: Theme.accent
    }
    BodyText {
        control: cell.handler.missingEpiText
        Layout.fillWidth: true
    }
}
