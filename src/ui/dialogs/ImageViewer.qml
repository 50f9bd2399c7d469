import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// A picture on the whole screen.
ScenePage {
    id: viewer

    required property IH_Image_PopUp handler

    function dismiss() {
        handler.Close_PopUp();
    }

    color: Theme.band
    padding: 0

    footer: ActionBar {
        Spacer {}
        PrimaryButton {
            objectName: "btn_Close"
            text: qsTrId("txt_Close_Dialog")
            symbol: "close"
            onClicked: viewer.dismiss()
        }
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        PictureView {
            anchors.fill: parent
            control: viewer.handler.img_Form
        }
        Card {
            anchors.centerIn: parent
            width: Math.min(Theme.dialog_width, parent.width - 2 * Theme.margin)
            control: viewer.handler.img_Not_Downloaded
            padding: Theme.wide_margin

            EmptyState {
                width: parent.width
                symbol: "cloud_off"
                title: qsTrId("txt_Picture_Not_Downloaded")
                text: qsTrId("txt_Picture_Not_Downloaded_Hint")
            }
        }
    }
}
