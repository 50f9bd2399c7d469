import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Operations

// An item to tick, with its picture; once a photo is checked, whether it was found there.
CardButton {
    id: cell

    required property SLCH_OC_Epi handler

    selected: handler.tgl_Epi.checked
    padding: Theme.gap
    Accessible.name: handler.txt_Epi.text
    onClicked: handler.tgl_Epi.toggle()

    contentItem: RowLayout {
        spacing: Theme.gap

        CheckField {
            control: cell.handler.tgl_Epi
            Accessible.name: cell.handler.txt_Epi.text
        }
        ColumnLayout {
            spacing: Theme.half_gap
            Layout.fillWidth: true

            BodyText {
                control: cell.handler.txt_Epi
                Layout.fillWidth: true
            }
            RowLayout {
                visible: cell.handler.img_Epi_Validation.visible || cell.handler.txt_Epi_Validation.visible
                spacing: Theme.half_gap

                Icon {
                    control: cell.handler.img_Epi_Validation
                    size: Theme.small_icon
                }
                Caption {
                    visible: cell.handler.img_Epi_Validation.visible
                    text: cell.handler.img_Epi_Validation.text
                    Layout.fillWidth: true
                }
                Caption {
                    control: cell.handler.txt_Epi_Validation
                    Layout.fillWidth: true
                }
            }
        }
        Tappable {
            control: cell.handler.btn_Epi
            implicitWidth: 2 * Theme.touch
            implicitHeight: 2 * Theme.touch
            Accessible.name: qsTrId("txt_Epi_Enlarge")
            onClicked: cell.handler.Btn_Epi_OnClick()

            PictureView {
                control: cell.handler.img_Epi
                anchors.fill: parent
                placeholder: "image_not_supported"
            }
        }
    }
}
