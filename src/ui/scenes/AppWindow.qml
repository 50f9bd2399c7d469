import QtQuick
import Torvale.Ui

// The window: the canvas on which the stage shows its scenes, and the toast above it.
Window {
    id: window

    required property bool animated
    readonly property Item canvas: canvas
    property alias toast: toast.text

    width: 1280
    height: 800
    minimumWidth: 360
    minimumHeight: 360
    title: "Torvale"
    color: Theme.ground

    Binding {
        target: Theme
        property: "compact"
        value: window.width < Theme.compact_below
    }
    Binding {
        target: Theme
        property: "animated"
        value: window.animated
    }
    Item {
        id: canvas

        anchors.fill: parent
    }
    Toast {
        id: toast

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.bar_height + Theme.wide_margin
    }
}
