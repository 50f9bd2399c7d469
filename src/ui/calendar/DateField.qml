import QtQuick
import Torvale.Ui

// A date to type, or to pick from the calendar.
InputField {
    id: field

    rightPadding: Theme.touch

    IconButton {
        objectName: "btn_Calendar"
        anchors.right: parent.right
        enabled: !field.readOnly
        text: qsTrId("txt_Choose_Date")
        symbol: "event"
        onClicked: (field.control as IH_InputDate).open_calendar()
    }
}
