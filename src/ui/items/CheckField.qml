import QtQuick
import QtQuick.Templates as T
import Torvale.Ui

// A yes or no with its text: a box to tick, one of several, or a switch.
T.AbstractButton {
    id: field

    enum Kind {
        Box,
        Round,
        Switch
    }

    required property Toggle control
    property int kind: CheckField.Box
    readonly property var symbols: [["check_box_outline_blank", "check_box"], ["radio_button_unchecked", "radio_button_checked"], ["toggle_off", "toggle_on"]]

    objectName: control.objectName
    visible: control.visible
    enabled: control.enabled
    text: control.text
    checked: control.checked
    opacity: enabled ? 1 : Theme.disabled_opacity
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(Theme.touch, implicitContentHeight)
    leftPadding: Theme.touch + (kind === CheckField.Switch && text ? Theme.gap : 0)
    rightPadding: text ? Theme.gap : 0
    focusPolicy: Qt.StrongFocus
    hoverEnabled: false
    Accessible.role: Accessible.CheckBox
    Accessible.name: text

    onClicked: control.toggle()

    indicator: Icon {
        width: Theme.touch
        height: field.height
        symbol: field.symbols[field.kind][field.checked ? 1 : 0]
        size: field.kind === CheckField.Switch ? Theme.large_icon : Theme.icon_size + Theme.half_gap
        ink: field.checked ? Theme.accent : Theme.second_ink
    }
    contentItem: BodyText {
        text: field.text
    }
}
