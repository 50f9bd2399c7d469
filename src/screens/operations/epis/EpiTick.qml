import QtQuick
import Torvale.Ui
import Torvale.Operations

// A plain tick box.
Tappable {
    id: box

    required property IH_Toggle_Epi handler

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    onClicked: handler.tgl_Epi()

    Icon {
        anchors.centerIn: parent
        symbol: "check_box_outline_blank"
    }
    Icon {
        objectName: box.handler.img_Check.objectName
        anchors.centerIn: parent
        visible: box.handler.img_Check.visible
        symbol: "check_box"
        ink: Theme.accent
    }
}
