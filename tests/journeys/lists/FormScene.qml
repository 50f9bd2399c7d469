import QtQuick
import QtQuick.Layouts
import Torvale.Ui

ScenePage {
    id: page

    required property var handler

    header: TopBar {
        Logo {}
    }

    FilterBar {
        bar: page.handler.filter
    }
    DateField {
        control: page.handler.IF_Day
    }
    DateField {
        control: page.handler.IF_Moment
    }
    Item {
        Layout.fillHeight: true
    }
}
