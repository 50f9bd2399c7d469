import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Shell

ScenePage {
    id: page

    required property var handler

    header: SceneHeader {
        handler: page.handler.header
    }

    Item {
        Layout.fillHeight: true
    }
}
