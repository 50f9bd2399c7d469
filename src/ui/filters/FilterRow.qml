import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// One line of a filter panel.
FormField {
    id: line

    required property Filter_Row row

    objectName: row.objectName
    label: row.title
    Layout.fillWidth: true
    Layout.preferredWidth: Theme.dialog_width
    Layout.alignment: Qt.AlignTop

    RowLayout {
        spacing: Theme.gap

        InputField {
            control: line.row.IF_Value
            visible: line.row.kind === Filter_Row.Typed
            Accessible.name: line.row.title
        }
        DateField {
            control: line.row.IF_Value
            visible: line.row.kind === Filter_Row.Date
            Accessible.name: line.row.title
        }
        Tappable {
            id: choice

            control: line.row.btn_Value
            visible: line.row.kind === Filter_Row.Choice
            leftPadding: Theme.margin
            rightPadding: Theme.touch
            Layout.fillWidth: true

            contentItem: BodyText {
                text: choice.text || line.row.prompt || qsTrId("txt_Filter_Any")
                ink: choice.text ? Theme.ink : Theme.second_ink
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            indicator: Icon {
                x: choice.width - width
                width: Theme.touch
                height: choice.height
                symbol: "expand_more"
                ink: Theme.second_ink
            }
            background: FieldFrame {
                active: choice.down || choice.visualFocus
                invalid: line.row.btn_Value.invalid
            }
        }
        // It can act only while the line holds something.
        ActionButton {
            control: line.row.btn_Trash
            enabled: control.enabled && control.selected
            selected: false
            text: qsTrId("txt_Clear_Field")
            symbol: "close"
            shows_text: false
        }
    }
    Caption {
        visible: line.row.IF_Value.invalid
        text: line.row.IF_Value.no_such_day ? qsTrId("txt_Filter_No_Such_Date") : qsTrId("txt_Filter_Bad_Date")
        ink: Theme.accent
        Layout.fillWidth: true
    }
}
