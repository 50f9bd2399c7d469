import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Torvale.Ui

// Several lines to type, committed when it is left. It grows with its text.
T.TextArea {
    id: area

    required property Input control
    property int minimum_height: 2 * Theme.touch + Theme.margin

    objectName: control.objectName
    visible: control.visible
    enabled: control.enabled
    text: control.text
    textFormat: TextEdit.PlainText
    readOnly: control.read_only
    placeholderText: control.placeholder
    implicitWidth: 4 * Theme.touch
    implicitHeight: Math.max(minimum_height, contentHeight + topPadding + bottomPadding)
    padding: Theme.margin
    wrapMode: TextEdit.Wrap
    color: enabled ? Theme.ink : Theme.second_ink
    selectionColor: Theme.band
    selectedTextColor: Theme.light_ink
    font.family: Theme.text_font
    font.pixelSize: Theme.text_size
    Layout.fillWidth: true

    onTextChanged: if (activeFocus) control.edit(text)
    onActiveFocusChanged: if (!activeFocus) control.commit()

    background: FieldFrame {
        active: area.activeFocus
        invalid: area.control.invalid
        read_only: area.readOnly

        BodyText {
            x: area.leftPadding
            y: area.topPadding
            width: area.width - area.leftPadding - area.rightPadding
            visible: area.length === 0 && area.preeditText === ""
            text: area.placeholderText
            ink: Theme.second_ink
        }
    }
}
