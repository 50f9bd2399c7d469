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
    paint: enabled ? Theme.card : Theme.ground
    outline: Theme.line
    opacity: 1
    verticalPadding: Theme.half_gap
    Layout.fillWidth: true

    contentItem: RowLayout {
        spacing: Theme.gap + Theme.half_gap

        Icon {
            symbol: entry.symbol
            ink: entry.enabled ? (entry.tile?.colour ?? Theme.second_ink) : Theme.outline
        }
        ColumnLayout {
            spacing: 0

            BodyText {
                text: entry.text
                ink: entry.enabled ? Theme.ink : Theme.faint_ink
                font.weight: Font.Medium
                Layout.fillWidth: true
            }
            Caption {
                control: entry.tile?.txt_State ?? null
                visible: control?.visible ?? false
                ink: Theme.faint_ink
                Layout.fillWidth: true
            }
        }
        Badge {
            control: entry.tile?.badge ?? null
            visible: control?.visible ?? false
        }
    }
}
