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
    // The form whose refusals it brings into view.
    property Form_Focus follows: null

    // Scrolls as little as brings the item of that name into view, with the name of the field that holds it. What
    // has just been shown or marked is laid out first, so that the item is found where it will be drawn.
    function reveal(name) {
        if (name === "")
            return;
        scroller.settle(scroller.parent ?? scroller);
        const item = scroller.named(column, name);
        if (!item)
            return;
        let shown = item;
        for (let up = item.parent; up && up !== column; up = up.parent) {
            if (up.label !== undefined) {
                shown = up;
                break;
            }
        }
        const top = shown.mapToItem(column, 0, 0).y;
        const bottom = top + shown.height;
        const lowest = Math.max(0, scroller.contentHeight - scroller.height);
        if (bottom > scroller.contentY + scroller.height)
            scroller.contentY = Math.min(bottom + Theme.gap - scroller.height, lowest);
        if (top < scroller.contentY)
            scroller.contentY = Math.max(0, top - Theme.gap);
    }
    // Layouts arrange their items just before a frame: widths go down to the texts, and the heights at which they
    // wrap come back up.
    function settle(item) {
        item.ensurePolished();
        for (let i = 0; i < item.children.length; ++i) {
            if (item.children[i].visible)
                scroller.settle(item.children[i]);
        }
        item.ensurePolished();
    }
    function named(item, name) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i];
            if (!child.visible)
                continue;
            if (child.objectName === name)
                return child;
            const found = scroller.named(child, name);
            if (found)
                return found;
        }
        return null;
    }

    implicitHeight: column.implicitHeight
    contentHeight: column.height
    clip: true
    interactive: contentHeight > height
    boundsBehavior: Flickable.StopAtBounds
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.rightMargin: -gutter
    T.ScrollIndicator.vertical: ScrollMark {}

    Connections {
        function onRevealed(name) {
            scroller.reveal(name);
        }

        target: scroller.follows
    }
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
