import QtQuick
import Torvale.Ui
import Torvale.Shell

// An entry of the menu on the home screen.
CardButton {
    id: card

    required property Menu_Tile tile

    control: tile

    contentItem: Item {
        Icon {
            symbol: card.tile.symbol
            size: Theme.large_icon
            ink: card.tile.colour
        }
        Badge {
            anchors.right: parent.right
            control: card.tile.badge
        }
        Heading {
            anchors.bottom: parent.bottom
            width: parent.width
            text: card.text
            font.pixelSize: Theme.compact ? Theme.heading_size : Theme.title_size
        }
    }
    // The entry's colour is its icon's, not the card's.
    paint: fill
}
