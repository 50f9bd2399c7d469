import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Operations

ScenePage {
    id: page

    required property var handler

    header: TopBar {
        Logo {}
    }

    OperationFilterBar {
        bar: page.handler.filter
    }
    BodyText {
        control: page.handler.txt_Listed
        Layout.fillWidth: true
    }
    Item {
        Layout.fillHeight: true
    }
}
