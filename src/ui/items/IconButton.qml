import QtQuick
import Torvale.Ui

// An icon to tap, without a frame. Its control's colour is the icon's; its `text` names it for
// those who cannot see it.
Tappable {
    id: button

    property string symbol: control?.symbol ?? ""
    property color ink: selected ? Theme.accent : Theme.ink

    contentItem: Icon {
        symbol: button.symbol
        ink: button.control ? Theme.colour_or(button.control.colour, button.ink) : button.ink
    }
    background: Rectangle {
        visible: button.down || button.visualFocus
        radius: Theme.small_radius
        color: Theme.wash(button.ink)
    }
}
