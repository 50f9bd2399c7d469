import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// The live picture of the camera, or the reason why there is none.
Item {
    id: view

    required property Viewfinder control
    property alias crop: picture.crop
    readonly property bool live: picture.ready

    objectName: control.objectName
    visible: control.visible
    Layout.fillWidth: true
    Layout.fillHeight: true

    Picture_Item {
        id: picture

        anchors.fill: parent
        control: view.control
    }
    Spinner {
        anchors.centerIn: parent
        visible: !view.live && view.control.text === ""
        size: Theme.large_icon
        ink: Theme.light_ink
    }
    ViewerNotice {
        visible: view.control.text !== ""
        symbol: "no_photography"
        title: qsTrId("txt_Camera_Unavailable")
        text: view.control.text
    }
}
