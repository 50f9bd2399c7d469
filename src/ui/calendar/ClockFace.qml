pragma ComponentBehavior: Bound

import QtQuick
import Torvale.Ui

// A clock whose hands are dragged: the hour's near the middle, the minute's further out.
Rectangle {
    id: clock

    required property Calendar_2 calendar

    objectName: "clock"
    implicitWidth: 4.5 * Theme.touch
    implicitHeight: implicitWidth
    radius: width / 2
    color: Theme.ground
    border.color: Theme.line

    Repeater {
        model: 12

        Caption {
            required property int index
            readonly property real angle: (index + 1) * Math.PI / 6

            x: clock.radius + (clock.radius - Theme.margin) * Math.sin(angle) - width / 2
            y: clock.radius - (clock.radius - Theme.margin) * Math.cos(angle) - height / 2
            text: index + 1
        }
    }
    Rectangle {
        x: clock.radius - width / 2
        y: clock.radius - height
        width: Theme.gap
        height: clock.radius / 2
        radius: width / 2
        color: Theme.ink
        antialiasing: true
        transformOrigin: Item.Bottom
        rotation: clock.calendar.minute_of_day / 2
    }
    Rectangle {
        x: clock.radius - width / 2
        y: clock.radius - height
        width: Theme.half_gap
        height: clock.radius - 2 * Theme.margin
        radius: width / 2
        color: Theme.accent
        antialiasing: true
        transformOrigin: Item.Bottom
        rotation: clock.calendar.minute_of_day * 6
    }
    Rectangle {
        anchors.centerIn: parent
        width: Theme.margin
        height: width
        radius: width / 2
        color: Theme.ink
    }
    MouseArea {
        property int hand

        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => hand = Math.hypot(mouse.x - clock.radius, mouse.y - clock.radius) < 0.55 * clock.radius ? Calendar_2.Hour : Calendar_2.Minute
        onPositionChanged: mouse => clock.calendar.turn_hand(hand, Math.atan2(mouse.x - clock.radius, clock.radius - mouse.y) * 180 / Math.PI)
    }
}
