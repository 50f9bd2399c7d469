import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// The rows of one tab of a filter panel, in two columns where there is room.
GridLayout {
    id: tab

    required property Control control
    property alias filter_rows: repeater.model

    objectName: control.objectName
    visible: control.visible
    columns: Theme.compact ? 1 : 2
    columnSpacing: Theme.wide_margin
    rowSpacing: Theme.gap + Theme.half_gap
    Layout.fillHeight: false

    Repeater {
        id: repeater

        FilterRow {
            required property Filter_Row modelData

            row: modelData
        }
    }
}
