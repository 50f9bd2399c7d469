import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.PendingJobs

// The quick filters of the job list. On a phone they fold away behind one button.
ColumnLayout {
    id: panel

    required property IH_Pending_Filtering handler
    property bool unfolded: !Theme.compact

    spacing: Theme.gap
    Layout.fillHeight: false

    ActionButton {
        objectName: "btn_Filters"
        visible: Theme.compact
        text: qsTrId("txt_Filters")
        symbol: panel.unfolded ? "expand_less" : "filter_list"
        onClicked: panel.unfolded = !panel.unfolded
    }
    GridLayout {
        visible: panel.unfolded
        columns: Theme.compact ? 2 : 8
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        InputField {
            Layout.fillWidth: true
            Layout.preferredWidth: Theme.touch
            control: panel.handler.IF_TicketID
            placeholderText: qsTrId("txt_Pending_Num")
            symbol: "tag"
            inputMethodHints: Qt.ImhDigitsOnly
        }
        InputField {
            Layout.fillWidth: true
            Layout.preferredWidth: Theme.touch
            control: panel.handler.IF_Priority
            placeholderText: qsTrId("txt_Priority")
            symbol: "priority_high"
        }
        InputField {
            Layout.fillWidth: true
            Layout.preferredWidth: Theme.touch
            control: panel.handler.IF_Description
            placeholderText: qsTrId("txt_Description")
            symbol: "search"
            Layout.columnSpan: Theme.compact ? 2 : 3
        }
        InputField {
            Layout.fillWidth: true
            Layout.preferredWidth: Theme.touch
            control: panel.handler.IF_Machine_Desc
            placeholderText: qsTrId("txt_Machine")
            symbol: "wind_power"
            Layout.columnSpan: Theme.compact ? 2 : 3
        }
        InputField {
            Layout.fillWidth: true
            Layout.preferredWidth: Theme.touch
            control: panel.handler.IF_Location_Desc
            placeholderText: qsTrId("txt_Location_Desc")
            symbol: "place"
            Layout.columnSpan: Theme.compact ? 1 : 2
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: Theme.touch
            spacing: Theme.gap
            Layout.columnSpan: Theme.compact ? 1 : 2

            InputField {
                Layout.fillWidth: true
            Layout.preferredWidth: Theme.touch
            control: panel.handler.IF_Duration
                placeholderText: qsTrId("txt_Hours")
                inputMethodHints: Qt.ImhDigitsOnly
            }
            InputField {
                Layout.fillWidth: true
            Layout.preferredWidth: Theme.touch
            control: panel.handler.IF_Duration_min
                placeholderText: qsTrId("txt_Minutes")
                inputMethodHints: Qt.ImhDigitsOnly
            }
        }
        DropdownField {
            Layout.fillWidth: true
            Layout.preferredWidth: Theme.touch
            control: panel.handler.DD_Pending_State
            placeholder: qsTrId("txt_Status")
            Layout.columnSpan: Theme.compact ? 1 : 2
        }
        DropdownField {
            Layout.fillWidth: true
            Layout.preferredWidth: Theme.touch
            control: panel.handler.DD_Pending_Group
            Layout.columnSpan: Theme.compact ? 1 : 2
        }
    }
}
