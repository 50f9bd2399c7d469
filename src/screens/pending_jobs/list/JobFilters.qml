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
        columns: Theme.compact ? 2 : 5
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        InputField {
            control: panel.handler.IF_TicketID
            placeholderText: qsTrId("txt_Pending_Num")
            symbol: "tag"
            inputMethodHints: Qt.ImhDigitsOnly
        }
        InputField {
            control: panel.handler.IF_Description
            placeholderText: qsTrId("txt_Description")
            symbol: "search"
            Layout.columnSpan: Theme.compact ? 1 : 2
        }
        InputField {
            control: panel.handler.IF_Machine_Desc
            placeholderText: qsTrId("txt_Machine")
            symbol: "wind_power"
            Layout.columnSpan: Theme.compact ? 1 : 2
        }
        InputField {
            control: panel.handler.IF_Location_Desc
            placeholderText: qsTrId("txt_Location_Desc")
            symbol: "place"
        }
        InputField {
            control: panel.handler.IF_Priority
            placeholderText: qsTrId("txt_Priority")
            symbol: "priority_high"
        }
        RowLayout {
            spacing: Theme.gap

            InputField {
                control: panel.handler.IF_Duration
                placeholderText: qsTrId("txt_Hours")
                inputMethodHints: Qt.ImhDigitsOnly
            }
            InputField {
                control: panel.handler.IF_Duration_min
                placeholderText: qsTrId("txt_Minutes")
                inputMethodHints: Qt.ImhDigitsOnly
            }
        }
        DropdownField {
            control: panel.handler.DD_Pending_State
            placeholder: qsTrId("txt_Status")
        }
        DropdownField {
            control: panel.handler.DD_Pending_Group
        }
    }
}
