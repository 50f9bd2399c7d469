import QtQuick
import QtQuick.Layouts
import Torvale.Checklists
import Torvale.Ui

// A proposed classification, under its parent.
Card {
    id: cell

    required property Proposed_Classification_Cell handler

    ColumnLayout {
        width: parent.width
        spacing: Theme.half_gap

        Caption {
            control: cell.handler.txt_Classification_Parent
            Layout.fillWidth: true
        }
        BodyText {
            control: cell.handler.txt_Classification
            Layout.fillWidth: true
        }
    }
}
