import QtQuick
import Torvale.Ui

// The mark and the name of the product.
Row {
    id: logo

    property int size: 36

    spacing: size / 3

    Image {
        source: GH_Logo.img_Logo
        sourceSize.width: logo.size
        sourceSize.height: logo.size
    }
    Heading {
        height: logo.size
        text: "Torvale"
        font.pixelSize: 5 * logo.size / 9
    }
}
