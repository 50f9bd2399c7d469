import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// The page of the start and of the login: the product's mark over a narrow column.
ScenePage {
    id: page

    default property alias cards: column.data

    Item {
        Layout.preferredHeight: page.height / 5
    }
    Logo {
        size: Theme.bar_height
        Layout.alignment: Qt.AlignHCenter
    }
    BodyText {
        text: qsTrId("txt_Login_Tagline")
        ink: Theme.second_ink
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
        Layout.topMargin: Theme.gap
        Layout.bottomMargin: Theme.wide_margin
    }
    ColumnLayout {
        id: column

        spacing: Theme.gap
        Layout.alignment: Qt.AlignHCenter
        Layout.fillHeight: false
        Layout.fillWidth: true
        Layout.maximumWidth: Theme.dialog_width
    }
    Item {
        Layout.fillHeight: true
        Layout.fillWidth: true
    }
}
