import QtQuick
import Torvale.Ui

// The mark and the name of the product.
Row {
    id: logo

    property int size: 36

    spacing: size / 3

    Rectangle {
        width: logo.size
        height: logo.size
        radius: logo.size / 4
        color: Theme.accent

        Icon {
            anchors.fill: parent
            symbol: "air"
            size: 2 * logo.size / 3
            ink: Theme.light_ink
        }
    }
    Heading {
        height: logo.size
        text: "Torvale"
        font.pixelSize: 5 * logo.size / 9
    }
}
