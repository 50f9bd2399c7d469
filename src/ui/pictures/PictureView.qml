import QtQuick
import Torvale.Ui

// A photo or a drawing. Until it has one, and for bytes that are none, it shows an icon.
Picture_Item {
    id: view

    property string placeholder: control?.symbol || "image"

    objectName: control?.objectName ?? ""
    visible: control?.visible ?? true
    implicitWidth: 2 * Theme.touch
    implicitHeight: 2 * Theme.touch
    Accessible.role: Accessible.Graphic
    Accessible.name: control?.text ?? ""

    Icon {
        anchors.fill: parent
        visible: !view.ready
        symbol: view.control?.broken ? "broken_image" : view.placeholder
        size: view.height < 2 * Theme.touch ? Theme.icon_size : Theme.large_icon
        ink: view.control ? Theme.colour_or(view.control.colour, Theme.outline) : Theme.outline
    }
}
