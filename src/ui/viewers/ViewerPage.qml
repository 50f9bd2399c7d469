import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// A dark page for a document, a picture or the camera, with a title to close it by and a bar of `actions`.
ScenePage {
    id: page

    // The title follows a control, or is given as a text.
    property alias title_control: heading.control
    property alias title: heading.text
    property alias symbol: mark.symbol
    property alias actions: bar.actions
    property alias actions_shown: bar.visible

    signal close_clicked

    function dismiss() {
        close_clicked();
    }

    color: Theme.band
    padding: 0

    header: TopBar {
        Icon {
            id: mark

            ink: Theme.accent
            Layout.rightMargin: Theme.half_gap
        }
        Heading {
            id: heading

            wrapMode: Text.NoWrap
            elide: Text.ElideMiddle
            Layout.fillWidth: true
        }
        IconButton {
            objectName: "btn_Close"
            text: qsTrId("txt_Close_Dialog")
            symbol: "close"
            onClicked: page.close_clicked()
        }
    }
    footer: ActionBar {
        id: bar
    }
}
