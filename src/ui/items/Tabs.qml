import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// A row of `Tab`s. With a single tab there is nothing to switch to, and no bar.
Rectangle {
    default property alias tabs: row.data

    visible: offered(row.children) > 1
    implicitWidth: row.implicitWidth + Theme.gap
    implicitHeight: row.implicitHeight + Theme.gap
    radius: Theme.radius
    color: Theme.card
    border.color: Theme.line
    Layout.fillWidth: true

    // What a tab's control shows, which unlike the tab's own visibility does not follow the bar's.
    function offered(tabs: list<Item>): int {
        let count = 0;
        for (let index = 0; index < tabs.length; ++index)
            count += ((tabs[index] as Tab)?.control?.visible ?? true) ? 1 : 0;
        return count;
    }

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: Theme.half_gap
        spacing: 0
    }
}
