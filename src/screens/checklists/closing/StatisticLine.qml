import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// A figure after its name, and after the dot of its colour if it is given a `fill`.
RowLayout {
    property alias label: name.text
    property alias control: figure.control
    property alias fill: dot.fill
    property alias symbol: dot.symbol

    spacing: Theme.gap
    Layout.minimumHeight: Theme.icon_size

    Dot {
        id: dot

        visible: fill.a > 0
        fill: "transparent"
    }
    BodyText {
        id: name

        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        Layout.fillWidth: true
    }
    BodyText {
        id: figure

        font.weight: Font.DemiBold
        wrapMode: Text.NoWrap
    }
}
