import QtQuick
import QtQuick.Layouts
import Torvale.Checklists
import Torvale.Ui

// A reference picture of a question.
CardButton {
    id: cell

    required property SLCH_Celda_Imagen handler

    control: handler.btn_Image
    text: qsTrId("txt_Imagen_Asociada")
    padding: Theme.gap

    contentItem: RowLayout {
        spacing: Theme.margin

        PictureView {
            control: cell.handler.img_Answer
            Layout.preferredWidth: implicitHeight * 4 / 3
        }
        BodyText {
            text: cell.text
            Layout.fillWidth: true
        }
    }
}
