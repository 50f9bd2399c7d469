import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Shell

// One line of the side menu.
CardButton {
    id: entry

    property Menu_Tile tile
    property string symbol: tile?.symbol ?? ""

    control: tile
    paint: fill
    verticalPadding: Theme.half_gap
    Layout.fillWidth: true

    contentItem: RowLayout {
        spacing: Theme.gap + Theme.half_gap

        Icon {
            symbol: entry.symbol
            ink: entry.tile?.colour ?? Theme.second_ink
        }
        BodyText {
            text: entry.text
            font.weight: Font.Medium
            Layout.fillWidth: true
        }
        Badge {
            control: entry.tile?.badge ?? null
            visible: control?.visible ?? false
        }
    }
}
