pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Torvale.Ui

// One line to type, committed when it is left or on Enter. Away from her finger it shows its text from the start, in
// whole letters, ending in an ellipsis where the text is longer than the field; as she types, it follows her cursor.
T.TextField {
    id: field

    required property Input control
    property string symbol: control.symbol
    property bool clearable: false
    /// The text is longer than the field, which is not being typed in: it is drawn elided from its start. A field that
    /// hides what is typed is never drawn so.
    readonly property bool elided: echoMode === TextInput.Normal && !activeFocus && contentWidth > width - leftPadding - rightPadding
    readonly property color ink: enabled ? Theme.ink : Theme.second_ink

    objectName: control.objectName
    visible: control.visible
    enabled: control.enabled
    text: control.text
    readOnly: control.read_only
    placeholderText: control.placeholder
    implicitWidth: 4 * Theme.touch
    implicitHeight: Theme.touch
    leftPadding: symbol ? Theme.touch : Theme.margin
    rightPadding: clearable ? Theme.touch : Theme.margin
    verticalAlignment: TextInput.AlignVCenter
    color: elided ? "transparent" : ink
    selectionColor: Theme.band
    selectedTextColor: Theme.light_ink
    font.family: Theme.text_font
    font.pixelSize: Theme.text_size
    Layout.fillWidth: true

    onTextEdited: control.edit(text)
    onAccepted: control.commit()
    onActiveFocusChanged: {
        if (activeFocus)
            return;
        control.commit();
        cursorPosition = 0;
    }
    // Away from her finger the text stays at its start, and so does the cursor, which a text set from outside, as one
    // stored, leaves at its end: her tap then finds the letters where she sees them.
    autoScroll: activeFocus
    onTextChanged: if (!activeFocus) cursorPosition = 0
    Component.onCompleted: cursorPosition = 0

    background: FieldFrame {
        active: field.activeFocus
        invalid: field.control.invalid
        read_only: field.readOnly

        Icon {
            width: Theme.touch
            height: parent.height
            symbol: field.symbol
            ink: Theme.second_ink
        }
        BodyText {
            x: field.leftPadding
            width: field.width - field.leftPadding - field.rightPadding
            height: parent.height
            visible: field.length === 0 && field.preeditText === ""
            text: field.placeholderText
            ink: Theme.second_ink
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        BodyText {
            x: field.leftPadding
            width: field.width - field.leftPadding - field.rightPadding
            height: parent.height
            visible: field.elided
            text: field.text
            ink: field.ink
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
    }

    // Not a Loader, which in Qt 6.4 cannot make a bound component.
    Repeater {
        model: field.clearable ? 1 : 0

        IconButton {
            x: field.width - width
            visible: field.length > 0 && !field.readOnly
            objectName: "btn_Clear"
            text: qsTrId("txt_Clear_Field")
            symbol: "close"
            focusPolicy: Qt.NoFocus
            onClicked: {
                field.control.edit("");
                field.control.commit();
            }
        }
    }
}
