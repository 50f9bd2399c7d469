import QtQuick
import Torvale.Ui

// The line at which scrolled content is cut off, while there is more beyond it.
Divider {
    required property Flickable view
    property bool at_end: false

    width: view.width
    y: at_end ? view.height - height : 0
    visible: view.contentHeight > view.height && !(at_end ? view.atYEnd : view.atYBeginning)
}
