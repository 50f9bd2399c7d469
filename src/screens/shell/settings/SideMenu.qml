pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Shell

// The entries of the home screen, in a column.
Scroller {
    id: side

    required property GH_Menu_BV menu

    implicitWidth: 5.5 * Theme.touch
    Layout.fillWidth: false

    SideMenuEntry {
        objectName: "Btn_Home"
        text: qsTrId("txt_Menu_Home")
        symbol: "home"
        onClicked: side.menu.Btn_Home_OnClick()
    }
    Repeater {
        model: side.menu.tiles

        SideMenuEntry {
            required property Menu_Tile modelData

            tile: modelData
        }
    }
}
