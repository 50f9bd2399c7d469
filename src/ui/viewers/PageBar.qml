import QtQuick
import Torvale.Ui

// A handle along the side of a document, dragged to any of its pages, with a bubble that says which one while it is
// held. It is laid out by the pages' numbers, not by their heights, and so stays where it was left however tall the
// pages turn out to be once they are measured.
Item {
    id: bar

    required property int count
    // The page in view, from 0.
    required property int current
    readonly property bool held: grip.pressed
    // The page under the handle while it is held, from 0.
    readonly property int held_page: Math.round(grip.along * (count - 1))
    readonly property real travel: height - handle.height

    // Sent as the handle moves, and as it is let go.
    signal dragged_to(int index)

    implicitWidth: Theme.touch
    visible: count > 1

    Rectangle {
        id: bubble

        objectName: "pnl_Page_Bubble"
        visible: bar.held
        x: -width - Theme.gap
        y: Math.max(0, Math.min(bar.height - height, handle.y + (handle.height - height) / 2))
        width: says.implicitWidth + 2 * Theme.margin
        height: Theme.touch
        radius: Theme.small_radius
        color: Theme.accent

        BodyText {
            id: says

            objectName: "txt_Page_Bubble"
            anchors.centerIn: parent
            text: qsTrId("txt_Pdf_Page_Of").arg(bar.held_page + 1).arg(bar.count)
            ink: Theme.light_ink
            font.weight: Font.DemiBold
            wrapMode: Text.NoWrap
        }
    }
    Rectangle {
        id: handle

        objectName: "btn_Page_Handle"
        y: bar.held ? grip.along * bar.travel : bar.current / Math.max(1, bar.count - 1) * bar.travel
        width: Theme.touch
        height: Theme.bar_height
        radius: Theme.small_radius
        color: bar.held ? Theme.accent : Theme.card
        border.width: bar.held ? 0 : 1
        border.color: Theme.outline
        Accessible.role: Accessible.ScrollBar
        Accessible.name: qsTrId("txt_Pdf_Drag_To_Page")

        Icon {
            anchors.fill: parent
            symbol: "unfold_more"
            ink: bar.held ? Theme.light_ink : Theme.ink
        }
        MouseArea {
            id: grip

            // How far down the handle is held, from 0 at the first page to 1 at the last.
            property real along: 0
            // Where the handle was taken, within it.
            property real taken_at: 0

            anchors.fill: parent
            preventStealing: true

            onPressed: mouse => {
                grip.taken_at = mouse.y;
                grip.along = handle.y / Math.max(1, bar.travel);
            }
            onPositionChanged: mouse => {
                const top = grip.mapToItem(bar, 0, mouse.y).y - grip.taken_at;
                grip.along = Math.max(0, Math.min(1, top / Math.max(1, bar.travel)));
                bar.dragged_to(bar.held_page);
            }
            onReleased: bar.dragged_to(bar.held_page)
        }
    }
}
