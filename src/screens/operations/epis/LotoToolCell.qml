import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Operations

// A lock-out tool to tick, with its picture.
CardButton {
    id: cell

    required property SLCH_OC_Loto_Tool handler

    selected: handler.tgl_Loto_Tool.checked
    padding: Theme.gap
    Accessible.name: handler.txt_Loto_Tool.text
    onClicked: handler.tgl_Loto_Tool.toggle()

    contentItem: RowLayout {
        spacing: Theme.gap

        CheckField {
            control: cell.handler.tgl_Loto_Tool
            Accessible.name: cell.handler.txt_Loto_Tool.text
        }
        BodyText {
            control: cell.handler.txt_Loto_Tool
            Layout.fillWidth: true
        }
        Tappable {
            control: cell.handler.btn_Loto_Tool
            implicitWidth: 2 * Theme.touch
            implicitHeight: 2 * Theme.touch
            Accessible.name: qsTrId("txt_Epi_Enlarge")
            onClicked: cell.handler.Btn_Epi_OnClick()

            PictureView {
                control: cell.handler.img_Loto_Tool
                anchors.fill: parent
                placeholder: "image_not_supported"
            }
        }
    }
}
