import QtQuick
import Torvale.Ui

// A button with a text, an icon or both. Its control's colour fills it; selected, it is outlined
// in the accent.
Tappable {
    id: button

    property string symbol: control?.symbol ?? ""
    property color fill: Theme.card
    // On a phone the icon alone stands for it.
    property bool collapsible: false
    property bool shows_text: text !== "" && !(collapsible && Theme.compact)
    property color paint: control ? Theme.colour_or(control.colour, fill) : fill
    readonly property bool plain: Qt.colorEqual(paint, Theme.card)
    property color ink: selected && plain ? Theme.accent : Theme.ink_on(paint)
    property bool outlined: selected

    horizontalPadding: shows_text ? Theme.margin : 0
    verticalPadding: Theme.half_gap

    contentItem: Item {
        id: content

        readonly property real lead: button.symbol === "" ? 0 : mark.size + (button.shows_text ? Theme.gap : 0)

        implicitWidth: lead + Math.ceil(label.implicitWidth)
        implicitHeight: label.implicitHeight

        Icon {
            id: mark

            x: Math.round((content.width - content.lead - label.contentWidth) / 2)
            height: content.height
            symbol: button.symbol
            size: button.shows_text ? Theme.small_icon : Theme.icon_size
            ink: button.ink
        }
        Text {
            id: label

            x: content.lead
            width: content.width - content.lead
            height: content.height
            text: button.shows_text ? button.text : ""
            textFormat: Text.PlainText
            color: button.ink
            font.family: Theme.text_font
            font.pixelSize: Theme.text_size
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
    background: Rectangle {
        radius: Theme.small_radius
        color: button.down ? Qt.tint(button.paint, Theme.wash(button.ink)) : button.paint
        border.width: button.outlined || button.visualFocus ? 2 : button.plain ? 1 : 0
        border.color: button.outlined || button.visualFocus ? button.ink : Theme.outline
    }
}
