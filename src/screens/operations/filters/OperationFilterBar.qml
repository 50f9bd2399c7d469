import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Operations

// The filter of the critical-operation menu, with the badge that the menu's side menu shows beside it.
RowLayout {
    id: row

    required property GH_Filter_OC bar

    spacing: Theme.gap
    Layout.fillWidth: true

    FilterBar {
        bar: row.bar
    }
    Badge {
        control: row.bar.txt_Ball
        Layout.alignment: Qt.AlignTop
    }
}
