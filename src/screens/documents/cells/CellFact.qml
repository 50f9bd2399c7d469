import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// A value under its name. In a layout, facts share the width by their `weight`.
Column {
    id: fact

    property alias title: name.text
    property alias control: value.control
    property int weight: 1

    Layout.fillWidth: true
    Layout.preferredWidth: weight * Theme.touch
    Layout.alignment: Qt.AlignTop

    Caption {
        id: name

        width: fact.width
    }
    BodyText {
        id: value

        width: fact.width
        text: control.text || "—"
    }
}
