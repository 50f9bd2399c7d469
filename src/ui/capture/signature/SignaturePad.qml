import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// A sheet to sign on. Its line and its hint are no part of the signature.
Item {
    id: pad

    required property Pizarra control

    // A blank pad has the shape of a signature, which then keeps it at every size of the window; a
    // background brings its own.
    readonly property real shape: control.ratio > 0 ? control.ratio : 2

    visible: control.visible
    enabled: control.enabled
    implicitWidth: Theme.dialog_width
    implicitHeight: Math.min(width / shape, 7 * Theme.touch)
    Layout.fillWidth: true

    FieldFrame {
        id: sheet

        anchors.centerIn: parent
        invalid: pad.control.invalid
        width: Math.min(pad.width, pad.height * pad.shape)
        height: width / pad.shape

        Divider {
            id: line

            x: Theme.wide_margin
            y: Math.round(sheet.height - Math.min(Theme.touch, sheet.height / 4))
            width: sheet.width - 2 * x
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: line.y + Theme.gap
            visible: pad.enabled && !pad.control.has_strokes
            spacing: Theme.gap

            Icon {
                symbol: "draw"
                size: Theme.small_icon
                ink: Theme.second_ink
            }
            Caption {
                height: Theme.small_icon
                text: qsTrId("txt_Sign_Here")
            }
        }
        Pad_Item {
            objectName: pad.control.objectName
            anchors.fill: parent
            control: pad.control
            Accessible.role: Accessible.Canvas
        }
    }
}
