import QtQuick

// Keeps taps and scrolling from what lies below; a tap on it ends the edit under way.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons

    onPressed: forceActiveFocus()
    onWheel: wheel => wheel.accepted = true
}
