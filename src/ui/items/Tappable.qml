import QtQuick
import QtQuick.Templates as T
import Torvale.Ui

// The behaviour of every button, without a look. Taking the focus commits the field being edited
// before the button acts.
T.AbstractButton {
    property Button control
    property bool selected: control?.selected ?? false

    objectName: control?.objectName ?? ""
    visible: control?.visible ?? true
    enabled: control?.enabled ?? true
    text: control?.text ?? ""
    opacity: enabled ? 1 : Theme.disabled_opacity
    implicitWidth: Math.max(Theme.touch, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touch, implicitContentHeight + topPadding + bottomPadding)
    focusPolicy: Qt.StrongFocus
    hoverEnabled: false
    Accessible.role: Accessible.Button
    Accessible.name: text

    onClicked: control?.click()
}
