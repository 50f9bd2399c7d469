import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// Picks a date, a time or both.
DialogFrame {
    id: dialog

    required property IH_Calendar_2 handler
    readonly property Calendar_2 calendar: handler.pnl_Calendar

    title_control: handler.txt_Title
    closable: true
    preferred_width: 9 * Theme.touch
    onClose_clicked: handler.btn_Close_Calendar_OnClick()

    buttons: DialogButton {
        control: dialog.handler.btn_Accept_Date
        text: qsTrId("txt_Accept")
        primary: true
        onClicked: dialog.handler.Btn_Accept_Date_OnClick()
    }

    RowLayout {
        spacing: Theme.gap

        IconButton {
            control: dialog.calendar.btn_Previous
            text: qsTrId("txt_Calendar_Previous")
            symbol: "chevron_left"
            onClicked: dialog.calendar.OnPreviousButtonCliked()
        }
        ActionButton {
            control: dialog.calendar.btn_Title
            fill: Theme.ground
            Layout.fillWidth: true
            onClicked: dialog.calendar.OnDateTitleButtonClicked()
        }
        IconButton {
            control: dialog.calendar.btn_Next
            text: qsTrId("txt_Calendar_Next")
            symbol: "chevron_right"
            onClicked: dialog.calendar.OnNextButtonCliked()
        }
    }
    Caption {
        control: dialog.calendar.txt_Month
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
    }
    CalendarGrid {
        calendar: dialog.calendar
    }
    TimePicker {
        calendar: dialog.calendar
    }
}
