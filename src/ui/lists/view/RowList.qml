import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Torvale.Ui

// Shows any list handler. A cell's template has a `required property X handler`; the list gives it
// its width, and takes its `implicitHeight`.
Item {
    id: list

    required property IContentFiller control
    // Says what will fill the list while it is empty, unless the handler gives its control a text.
    property string empty_text: qsTrId("txt_List_Empty")
    property string empty_symbol: "inbox"
    // Asks for the height of all its rows, as a short list in a column does.
    property bool fits_rows: false
    property alias horizontal: view.horizontal
    property alias spacing: view.spacing
    // Room around the cells, which scrolls with them.
    property alias padding: view.padding

    objectName: control.objectName
    visible: control.visible
    enabled: control.enabled
    implicitHeight: horizontal ? Theme.touch + 2 * padding : control.count === 0 ? empty.implicitHeight + 2 * Theme.wide_margin : fits_rows ? flickable.contentHeight : 2 * Theme.touch
    Layout.fillWidth: true
    Layout.fillHeight: !horizontal && !fits_rows
    Accessible.role: Accessible.List

    Flickable {
        id: flickable

        objectName: "rows"
        anchors.fill: parent
        clip: true
        interactive: list.horizontal ? contentWidth > width : contentHeight > height
        flickableDirection: list.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        pixelAligned: true
        // In the margin beside the list, clear of the cells.
        T.ScrollIndicator.vertical: ScrollMark {
            parent: list
            x: list.width - list.padding + Theme.half_gap
            y: list.padding
            height: list.height - 2 * list.padding
        }

        Virtual_List {
            id: view

            filler: list.control
            flickable: flickable
            spacing: Theme.gap
        }
    }
    ScrollEdge {
        view: flickable
        x: -list.padding
        width: list.width + 2 * list.padding
    }
    ScrollEdge {
        view: flickable
        at_end: true
        y: list.height
    }
    EmptyState {
        id: empty

        objectName: "empty_list"
        anchors.centerIn: parent
        visible: list.control.count === 0 && text !== "" && !list.horizontal
        symbol: list.empty_symbol
        text: list.control.text || list.empty_text
    }
}
