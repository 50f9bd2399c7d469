import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// Takes a photo, and shows it to be accepted or taken again.
ViewerPage {
    id: page

    required property IH_Photo_Camera handler

    title: qsTrId("txt_Camera_Title")
    symbol: "photo_camera"
    onClose_clicked: handler.Close_Camera()

    actions: [
        Spacer {},
        PrimaryButton {
            control: page.handler.btn_Snapshot
            enabled: view.live
            text: qsTrId("txt_Camera_Shoot")
            symbol: "photo_camera"
            onClicked: page.handler.Btn_Take_Snapshot()
        },
        ActionButton {
            objectName: "btn_Retake"
            visible: page.handler.pnl_Confirm_Photo.visible
            text: qsTrId("txt_Camera_Retake")
            symbol: "replay"
            onClicked: page.handler.Btn_Cancel_Snapshot()
        },
        PrimaryButton {
            objectName: "btn_Accept_Photo"
            visible: page.handler.pnl_Confirm_Photo.visible
            text: qsTrId("txt_Camera_Accept")
            symbol: "check"
            onClicked: page.handler.Btn_Accept_Snapshot()
        }
    ]

    CameraView {
        id: view

        control: page.handler.viewfinder
    }
    PictureView {
        control: page.handler.image
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
}
