import QtQuick
import Torvale.Ui

// The title of a card, a group or a dialog.
BodyText {
    font.pixelSize: Theme.heading_size
    font.weight: Font.DemiBold
}
