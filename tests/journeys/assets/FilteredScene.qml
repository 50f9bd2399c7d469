import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Shell
import Torvale.Assets

ScenePage {
    id: page

    required property var handler

    header: SceneHeader {
        handler: page.handler.header
    }

    FilterBar {
        bar: page.handler.filter
    }
    StructureLevels {
        manager: page.handler.structure
    }
    Item {
        Layout.fillHeight: true
    }
}
