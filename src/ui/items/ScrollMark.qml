import QtQuick
import QtQuick.Templates as T
import Torvale.Ui

// Shows that there is more to scroll to: `T.ScrollIndicator.vertical: ScrollMark {}`.
T.ScrollIndicator {
    implicitWidth: Theme.half_gap
    implicitHeight: Theme.half_gap
    visible: size > 0 && size < 0.999
    minimumSize: 0.05

    contentItem: Rectangle {
        radius: Theme.half_gap / 2
        color: Theme.outline
    }
}
