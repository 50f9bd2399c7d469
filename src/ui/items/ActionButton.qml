import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// A button with a text, an icon or both. Its control's colour fills it; selected, it is outlined
// in the accent; disabled, it is grey and still legible.
Tappable {
    id: button

    property string symbol: control?.symbol ?? ""
    property color fill: Theme.card
    // On a phone the icon alone stands for it.
    property bool collapsible: false
    property bool shows_text: text !== "" && !(collapsible && Theme.compact)
    // The application's markup, when its control was given some.
    readonly property string styled: control?.styled ?? ""
    readonly property color own_paint: enabled ? fill : Theme.ground
    property color paint: control ? Theme.colour_or(control.colour, own_paint) : own_paint
    readonly property bool greyed: !enabled && Qt.colorEqual(paint, Theme.ground)
    readonly property bool plain: Qt.colorEqual(paint, Theme.card)
    property color ink: greyed ? Theme.faint_ink : selected && plain ? Theme.accent : Theme.ink_on(paint)
    property bool outlined: selected
    readonly property int lead: symbol === "" ? 0 : mark.size + (shows_text ? Theme.gap : 0)

    // Of its words, the widest, at the full size of its text.
    readonly property real widest_word: shows_text ? Math.max(...text.split(/\s+/).map(word => words.advanceWidth(word))) : 0

    implicitWidth: Math.max(Theme.touch, lead + Math.ceil(metrics.advanceWidth) + 2 * horizontalPadding)
    // However squeezed, it keeps room for its widest word at the smallest size of its text.
    Layout.minimumWidth: Math.max(Theme.touch, lead + Math.ceil(widest_word * Theme.code_size / Theme.text_size) + horizontalPadding)
    opacity: enabled || greyed ? 1 : Theme.disabled_opacity
    horizontalPadding: shows_text ? Theme.margin : 0

    background: Rectangle {
        radius: Theme.small_radius
        color: button.down ? Qt.tint(button.paint, Theme.wash(button.ink)) : button.paint
        border.width: button.outlined || button.visualFocus ? 2 : button.plain || button.greyed ? 1 : 0
        border.color: button.greyed ? (button.outlined ? Theme.outline : Theme.line) : button.outlined || button.visualFocus ? button.ink : Theme.outline
    }

    TextMetrics {
        id: metrics

        text: button.shows_text ? button.text : ""
        font.family: Theme.text_font
        font.pixelSize: Theme.text_size
        font.weight: Font.DemiBold
    }
    FontMetrics {
        id: words

        font: metrics.font
    }
    Icon {
        id: mark

        x: Math.round((button.width - button.lead - label.contentWidth) / 2)
        height: button.height
        symbol: button.symbol
        size: button.shows_text ? Theme.small_icon : Theme.icon_size
        ink: button.ink
    }
    Text {
        id: label

        // A button that is squeezed gives up half of its padding, then shrinks its text a little to keep it on one
        // line, and else wraps it between words, shrunk as far as its widest word needs.
        readonly property real needed: metrics.advanceWidth * Theme.code_size <= width * Theme.text_size ? metrics.advanceWidth : button.widest_word

        x: button.horizontalPadding / 2 + button.lead
        width: button.width - button.horizontalPadding - button.lead
        height: button.height
        text: button.shows_text ? Theme.within_lines(button.styled || button.text, maximumLineCount, button.styled !== "") : ""
        textFormat: button.styled ? Text.StyledText : Text.PlainText
        color: button.ink
        font.family: Theme.text_font
        font.pixelSize: needed > width ? Math.max(Theme.code_size, Math.floor(Theme.text_size * width / needed)) : Theme.text_size
        font.weight: Font.DemiBold
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
