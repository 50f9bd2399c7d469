import QtQuick
import Torvale.Ui

// A card that is tapped as a whole, such as a tile of a menu. Its layout goes in `contentItem`.
Tappable {
    id: card

    property color fill: Theme.card
    property color paint: control ? Theme.colour_or(control.colour, fill) : fill
    property color outline: Qt.colorEqual(paint, Theme.card) ? Theme.line : paint

    padding: Theme.margin

    background: Rectangle {
        radius: Theme.radius
        color: card.down ? Qt.tint(card.paint, Theme.wash(Theme.ink_on(card.paint))) : card.paint
        border.width: card.selected || card.visualFocus ? 2 : 1
        border.color: card.selected || card.visualFocus ? Theme.accent : card.outline
    }
}
