import QtQuick
import Torvale.Ui

// A camera that covers the item in which it stands while it is open.
ViewerPage {
    id: page

    required property IH_Snapshot handler

    anchors.fill: parent
    visible: handler.pnl_Snapshot.visible
    title: qsTrId("txt_Camera_Title")
    symbol: "photo_camera"
    onClose_clicked: handler.Hide_Snapshot()

    actions: [
        Spacer {},
        PrimaryButton {
            objectName: "btn_Snapshot"
            enabled: view.live
            text: qsTrId("txt_Camera_Shoot")
            symbol: "photo_camera"
            onClicked: page.handler.Btn_Take_Snapshot()
        }
    ]

    CameraView {
        id: view

        control: page.handler.rawImage
    }
}
