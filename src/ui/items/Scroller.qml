import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Torvale.Ui

// A column that scrolls when it does not fit.
Flickable {
    id: scroller

    default property alias content: column.data
    property alias spacing: column.spacing
    property int side_margin: 0
    // Stretches a short column to the full height, for a child with `Layout.fillHeight`.
    property bool stretch: false
    // Without a margin of its own it reaches into its parent's, to keep the mark off the content.
    readonly property int gutter: side_margin > 0 ? 0 : Theme.gap

    implicitHeight: column.implicitHeight
    contentHeight: column.height
    clip: true
    interactive: contentHeight > height
    boundsBehavior: Flickable.StopAtBounds
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.rightMargin: -gutter
    T.ScrollIndicator.vertical: ScrollMark {}

    ColumnLayout {
        id: column

        x: scroller.side_margin
        width: scroller.width - 2 * x - scroller.gutter
        height: Math.max(implicitHeight, scroller.stretch ? scroller.height : 0)
        spacing: Theme.gap
    }
    ScrollEdge {
        parent: scroller
        view: scroller
    }
    ScrollEdge {
        parent: scroller
        view: scroller
        at_end: true
    }
}
