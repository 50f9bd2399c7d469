pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Shell

// The home screen: a tile for each module.
ScenePage {
    id: page

    required property IH_BV_Home handler

    header: SceneHeader {
        handler: page.handler.header
    }

    Scroller {
        stretch: true

        GridLayout {
            columns: Theme.compact ? 2 : 4
            columnSpacing: Theme.compact ? Theme.gap + Theme.half_gap : Theme.margin
            rowSpacing: columnSpacing
            Layout.alignment: Qt.AlignTop

            Repeater {
                model: page.handler.menu.tiles

                MenuTile {
                    required property Menu_Tile modelData

                    tile: modelData
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.minimumHeight: 3 * Theme.touch
                    Layout.maximumHeight: 5 * Theme.touch
                }
            }
        }
    }
    Caption {
        control: page.handler.txt_Version
        Layout.alignment: Qt.AlignHCenter
    }
}
