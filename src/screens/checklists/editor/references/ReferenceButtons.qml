import QtQuick
import QtQuick.Layouts
import Torvale.Checklists
import Torvale.Ui

// The way to a question's documents and pictures.
RowLayout {
    id: row

    required property Reference_Panel handler
    readonly property bool wanted: handler.btn_Repository.visible || handler.go_btn_ImageMiniature.visible

    visible: wanted
    spacing: Theme.gap

    ActionButton {
        control: row.handler.btn_Repository
        text: qsTrId("txt_Documents")
        symbol: "description"
        onClicked: row.handler.Btn_Document_OnClick()
    }
    CardButton {
        control: row.handler.go_btn_ImageMiniature
        text: qsTrId("txt_Reference_Images")
        padding: Theme.half_gap
        implicitHeight: Theme.compact ? Theme.touch : Theme.touch + Theme.wide_margin
        implicitWidth: implicitHeight * 4 / 3
        onClicked: row.handler.Btn_Image_OnClick()

        contentItem: PictureView {
            control: row.handler.img_ImageMiniature
        }
    }
}
