import QtQuick
import Torvale.Ui

// The mark and the name of the product.
Row {
    id: logo

    property int size: 36
    property bool shows_name: true

    spacing: size / 3

    Image {
        source: GH_Logo.img_Logo
        sourceSize.width: logo.size
        sourceSize.height: logo.size
    }
    Heading {
        height: logo.size
        visible: logo.shows_name
        text: "Torvale"
        font.pixelSize: 5 * logo.size / 9
    }
}
