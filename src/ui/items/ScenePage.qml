import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// A whole screen: `header`, a column of content, and an `ActionBar` as `footer`.
Rectangle {
    id: page

    default property alias content: body.data
    property alias header: head.data
    property alias footer: foot.data
    property alias spacing: body.spacing
    property int padding: Theme.margin

    color: Theme.ground

    Barrier {}
    ColumnLayout {
        id: head

        width: page.width
        spacing: 0
    }
    ColumnLayout {
        id: body

        anchors {
            top: head.bottom
            bottom: foot.top
            left: page.left
            right: page.right
            margins: page.padding
        }
        spacing: Theme.gap
    }
    ColumnLayout {
        id: foot

        anchors.bottom: page.bottom
        width: page.width
        spacing: 0
    }
}
