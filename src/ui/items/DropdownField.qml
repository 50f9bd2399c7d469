pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Torvale.Ui

// A field that unfolds its options.
T.AbstractButton {
    id: field

    required property Dropdown control
    property string placeholder

    objectName: control.objectName
    visible: control.visible
    enabled: control.enabled
    text: control.text
    implicitWidth: 4 * Theme.touch
    implicitHeight: Theme.touch
    leftPadding: Theme.margin
    rightPadding: Theme.touch
    focusPolicy: Qt.StrongFocus
    hoverEnabled: false
    Layout.fillWidth: true
    Accessible.role: Accessible.ComboBox
    Accessible.name: text

    onClicked: menu.open()

    contentItem: BodyText {
        text: field.text || field.placeholder
        ink: field.text && field.enabled ? Theme.ink : Theme.second_ink
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    indicator: Icon {
        x: field.width - width
        width: Theme.touch
        height: field.height
        symbol: menu.visible ? "expand_less" : "expand_more"
        ink: Theme.second_ink
    }
    background: FieldFrame {
        active: menu.visible || field.visualFocus
        invalid: field.control.invalid
    }

    T.Popup {
        id: menu

        y: field.height + Theme.half_gap
        width: Math.max(field.width, 4 * Theme.touch)
        height: Math.min(options.contentHeight, 6.5 * Theme.touch) + 2 * padding
        padding: Theme.half_gap
        margins: Theme.gap
        modal: true
        dim: false

        onOpened: options.positionViewAtIndex(field.control.index, ListView.Contain)

        background: FieldFrame {}

        ListView {
            id: options

            anchors.fill: parent
            objectName: "options"
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: menu.visible ? field.control.options : []
            T.ScrollIndicator.vertical: ScrollMark {}

            delegate: Tappable {
                id: option

                required property int index
                required property string modelData

                width: options.width
                text: modelData
                selected: index === field.control.index
                horizontalPadding: Theme.margin - Theme.half_gap
                verticalPadding: Theme.half_gap

                onClicked: {
                    field.control.choose(index);
                    menu.close();
                }

                contentItem: BodyText {
                    text: option.text
                    ink: option.selected ? Theme.accent : Theme.ink
                    font.weight: option.selected ? Font.DemiBold : Font.Normal
                }
                background: Rectangle {
                    visible: option.selected || option.down
                    radius: Theme.gap
                    color: Theme.wash(option.selected ? Theme.accent : Theme.ink)
                }
            }
        }
    }
}
