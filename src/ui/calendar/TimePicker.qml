import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// The hour and the minute: typed, stepped, or set on a clock.
ColumnLayout {
    id: picker

    required property Calendar_2 calendar

    visible: calendar.pnl_Time.visible
    spacing: Theme.gap
    Layout.alignment: Qt.AlignHCenter
    Layout.fillWidth: false

    ClockFace {
        calendar: picker.calendar
        Layout.alignment: Qt.AlignHCenter
    }
    TimeStepper {
        label: qsTrId("txt_Calendar_Hour")
        control: picker.calendar.IF_Hour
        onStepped: direction => picker.calendar.add_minutes(60 * direction)
    }
    TimeStepper {
        label: qsTrId("txt_Calendar_Minute")
        control: picker.calendar.IF_Minute
        onStepped: direction => picker.calendar.add_minutes(direction)
    }
    ActionButton {
        control: picker.calendar.btn_AM
        Layout.fillWidth: true
        onClicked: picker.calendar.OnAMButtonClicked()
    }
}
