import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// A number of a time, between its minus and plus buttons.
RowLayout {
    id: stepper

    required property Input control
    property alias label: caption.text

    signal stepped(int direction)

    spacing: Theme.gap

    Caption {
        id: caption

        Layout.preferredWidth: 1.5 * Theme.touch
    }
    ActionButton {
        objectName: stepper.control.objectName + "_Minus"
        symbol: "remove"
        Accessible.name: "−"
        onClicked: stepper.stepped(-1)
    }
    InputField {
        control: stepper.control
        horizontalAlignment: TextInput.AlignHCenter
        inputMethodHints: Qt.ImhDigitsOnly
        Layout.preferredWidth: 1.5 * Theme.touch
        Accessible.name: stepper.label
        onPressed: control.edit("")
    }
    ActionButton {
        objectName: stepper.control.objectName + "_Plus"
        symbol: "add"
        Accessible.name: "+"
        onClicked: stepper.stepped(1)
    }
}
