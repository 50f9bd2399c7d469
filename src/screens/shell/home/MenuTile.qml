import QtQuick
import Torvale.Ui
import Torvale.Shell

// An entry of the menu on the home screen.
CardButton {
    id: card

    required property Menu_Tile tile

    control: tile
    // The entry's colour is its icon's, not the card's.
    paint: enabled ? Theme.card : Theme.ground
    outline: Theme.line
    opacity: 1

    contentItem: Item {
        Icon {
            symbol: card.tile.symbol
            size: Theme.large_icon
            ink: card.enabled ? card.tile.colour : Theme.outline
        }
        Badge {
            anchors.right: parent.right
            control: card.tile.badge
        }
        Column {
            anchors.bottom: parent.bottom
            width: parent.width

            Caption {
                control: card.tile.txt_State
                width: parent.width
                ink: Theme.faint_ink
            }
            Heading {
                width: parent.width
                text: card.text
                ink: card.enabled ? Theme.ink : Theme.second_ink
                font.pixelSize: Theme.compact ? Theme.heading_size : Theme.title_size
            }
        }
    }
}
