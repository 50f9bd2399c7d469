pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// The filter's two buttons, and a chip for each condition in force.
RowLayout {
    id: row

    required property Filter_Bar bar

    spacing: Theme.gap
    Layout.fillWidth: true
    Layout.fillHeight: false

    ActionButton {
        control: row.bar.btn_Filter_Advanced
        text: qsTrId("txt_Filter_Open")
        symbol: "filter_list"
        collapsible: row.bar.conditions.length > 0
        onClicked: row.bar.btn_Filter_Advanced_OnClick()
    }
    ActionButton {
        control: row.bar.btn_Delete_Filter
        visible: selected
        text: qsTrId("txt_Filter_Delete")
        symbol: "delete_outline"
        shows_text: false
        onClicked: row.bar.btn_Delete_Filter_OnClick()
    }
    Flickable {
        implicitHeight: Theme.touch
        contentWidth: chips.width
        clip: true
        interactive: contentWidth > width
        boundsBehavior: Flickable.StopAtBounds
        Layout.fillWidth: true

        Row {
            id: chips

            spacing: Theme.gap

            Repeater {
                model: row.bar.conditions

                ActionButton {
                    required property string modelData

                    objectName: "condition"
                    text: modelData
                    selected: true
                    onClicked: row.bar.btn_Filter_Advanced_OnClick()
                }
            }
        }
    }
}
