import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Torvale.Ui

// A sheet that is dragged, and enlarged by a pinch, a double tap or `ZoomButtons`.
Flickable {
    id: area

    default property alias content: sheet.data
    // The size of the sheet before it is enlarged.
    property real natural_width: width
    property real natural_height: height
    property int padding: 0
    property real zoom: 1
    property real least_zoom: 1
    // Whether a mark shows how far down the sheet the view is: a view with a handle of its own to drag has none.
    property bool marked_down: true
    readonly property real most_zoom: 5
    readonly property Item sheet: sheet

    // Keeps in place what lies under `centre`, a point of the view.
    function zoom_to(wanted: real, centre: point) {
        const across = (contentX + centre.x - sheet.x) / sheet.width;
        const down = (contentY + centre.y - sheet.y) / sheet.height;
        zoom = Math.max(least_zoom, Math.min(most_zoom, wanted));
        move_to(sheet.x + across * sheet.width - centre.x, sheet.y + down * sheet.height - centre.y);
    }

    function move_to(left: real, top: real) {
        cancelFlick();
        contentX = Math.max(0, Math.min(left, contentWidth - width));
        contentY = Math.max(0, Math.min(top, contentHeight - height));
    }

    contentWidth: Math.max(width, sheet.width + 2 * padding)
    contentHeight: Math.max(height, sheet.height + 2 * padding)
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    Layout.fillWidth: true
    Layout.fillHeight: true
    T.ScrollIndicator.vertical: ScrollMark {
        visible: area.marked_down && size > 0 && size < 0.999
    }
    T.ScrollIndicator.horizontal: ScrollMark {}

    PinchArea {
        property real start_zoom

        width: area.contentWidth
        height: area.contentHeight

        onPinchStarted: start_zoom = area.zoom
        onPinchUpdated: pinch => area.zoom_to(start_zoom * pinch.scale, mapToItem(area, pinch.center))

        MouseArea {
            anchors.fill: parent
            onDoubleClicked: tap => area.zoom_to(area.zoom > 1 ? 1 : 2.5, mapToItem(area, tap.x, tap.y))
        }
    }
    Item {
        id: sheet

        x: Math.round((area.contentWidth - width) / 2)
        y: Math.round((area.contentHeight - height) / 2)
        width: Math.round(area.natural_width * area.zoom)
        height: Math.round(area.natural_height * area.zoom)
    }
}
