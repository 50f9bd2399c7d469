import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// Zoom for those who cannot pinch with their gloves on.
RowLayout {
    id: buttons

    required property ZoomArea area

    function zoom_by(factor: real) {
        area.zoom_to(area.zoom * factor, Qt.point(area.width / 2, area.height / 2));
    }

    spacing: Theme.gap
    Layout.fillWidth: false

    ActionButton {
        objectName: "btn_Zoom_Out"
        enabled: buttons.area.zoom > buttons.area.least_zoom
        text: qsTrId("txt_Zoom_Out")
        shows_text: false
        symbol: "zoom_out"
        onClicked: buttons.zoom_by(1 / 1.5)
    }
    ActionButton {
        objectName: "btn_Zoom_In"
        enabled: buttons.area.zoom < buttons.area.most_zoom
        text: qsTrId("txt_Zoom_In")
        shows_text: false
        symbol: "zoom_in"
        onClicked: buttons.zoom_by(1.5)
    }
}
