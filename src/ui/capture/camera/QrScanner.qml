import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// The camera, with a frame in which to hold a QR code.
ViewerPage {
    id: page

    required property IH_Scan_QR handler
    readonly property bool without_camera: handler.viewfinder.text !== ""

    title: qsTrId("txt_QR_Title")
    symbol: "qr_code_scanner"
    onClose_clicked: handler.Btn_Close_OnClick()

    actions: [
        BodyText {
            text: page.without_camera ? "" : qsTrId("txt_QR_Hint")
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
            Layout.minimumHeight: Theme.touch
        },
        PrimaryButton {
            objectName: "btn_Choose_Picture"
            visible: page.without_camera
            text: qsTrId("txt_Choose_Picture")
            symbol: "photo_library"
            onClicked: page.handler.Btn_Choose_Picture_OnClick()
        }
    ]

    CameraView {
        id: view

        control: page.handler.viewfinder
        crop: true
        clip: true

        // Its wide border dims all that lies outside the frame.
        Rectangle {
            anchors.fill: sight
            anchors.margins: -border.width
            visible: view.live
            radius: sight.radius + border.width
            color: "transparent"
            border.width: Math.max(view.width, view.height)
            border.color: Theme.scrim
        }
        Rectangle {
            id: sight

            anchors.centerIn: parent
            width: Math.round(0.7 * Math.min(view.width, view.height))
            height: width
            visible: view.live
            radius: Theme.radius
            color: "transparent"
            border.width: Theme.half_gap
            border.color: Theme.light_ink
        }
    }
}
