pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// The filter's two buttons, and a chip for each condition in force. The chips wrap onto as many lines
// as they need, so that every condition that hides rows can be read.
Flow {
    id: flow

    required property Filter_Bar bar

    spacing: Theme.gap
    Layout.fillWidth: true
    Layout.fillHeight: false

    ActionButton {
        control: flow.bar.btn_Filter_Advanced
        text: qsTrId("txt_Filter_Open")
        symbol: "filter_list"
        collapsible: flow.bar.conditions.length > 0
        onClicked: flow.bar.btn_Filter_Advanced_OnClick()
    }
    ActionButton {
        control: flow.bar.btn_Delete_Filter
        visible: selected
        text: qsTrId("txt_Filter_Delete")
        symbol: "delete_outline"
        shows_text: false
        onClicked: flow.bar.btn_Delete_Filter_OnClick()
    }
    Repeater {
        model: flow.bar.conditions

        ActionButton {
            required property string modelData

            objectName: "condition"
            width: Math.min(implicitWidth, flow.width)
            text: modelData
            selected: true
            onClicked: flow.bar.btn_Filter_Advanced_OnClick()
        }
    }
}
