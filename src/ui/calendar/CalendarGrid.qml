pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// The years, the months or the days of a calendar.
Column {
    id: grid

    required property Calendar_2 calendar
    readonly property var cells: calendar.cells
    readonly property int cell_width: width / calendar.columns

    visible: calendar.pnl_Grid.visible
    Layout.fillWidth: true
    Layout.preferredWidth: 0

    Row {
        Repeater {
            model: grid.calendar.week_days

            Caption {
                required property string modelData

                width: grid.cell_width
                height: Theme.wide_margin
                text: modelData
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    Grid {
        columns: grid.calendar.columns

        Repeater {
            model: grid.cells.length

            Tappable {
                id: cell

                required property int index
                readonly property var entry: grid.cells[index]

                objectName: (entry?.other ? "other " : "date ") + text
                width: grid.cell_width
                height: grid.calendar.week_days.length > 0 ? Theme.touch : 1.5 * Theme.touch
                text: entry?.text ?? ""
                selected: entry?.selected ?? false
                onClicked: grid.calendar.choose_cell(index)

                contentItem: BodyText {
                    text: cell.text
                    ink: cell.selected ? Theme.light_ink : cell.entry?.other ? Theme.second_ink : Theme.ink
                    font.weight: cell.entry?.other ? Font.Light : Font.DemiBold
                    horizontalAlignment: Text.AlignHCenter
                }
                background: Rectangle {
                    visible: cell.selected || cell.down
                    radius: Theme.small_radius
                    color: cell.selected ? Theme.accent : Theme.wash(Theme.ink)
                }
            }
        }
    }
}
