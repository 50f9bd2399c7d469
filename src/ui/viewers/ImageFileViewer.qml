import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// A picture file under its name.
ViewerPage {
    id: page

    required property IH_Open_Img_File handler
    readonly property bool unreadable: handler.image.broken || handler.image.empty

    title_control: handler.txt_Title
    symbol: "image"
    onClose_clicked: handler.Close_Image()

    actions: [
        Spacer {},
        ZoomButtons {
            area: area
            enabled: !page.unreadable
        }
    ]

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ZoomArea {
            id: area

            anchors.fill: parent
            visible: !page.unreadable

            PictureView {
                anchors.fill: parent
                control: page.handler.image
            }
        }
        ViewerNotice {
            objectName: "pnl_Unreadable"
            visible: page.unreadable
            symbol: "broken_image"
            title: qsTrId("txt_Picture_Unreadable")
            text: qsTrId("txt_Picture_Unreadable_Hint")
        }
    }
}
