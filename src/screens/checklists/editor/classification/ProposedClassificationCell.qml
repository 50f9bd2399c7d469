import QtQuick
import QtQuick.Layouts
import Torvale.Checklists
import Torvale.Ui

// A proposed classification, under its parent. Tapped, it starts a job of that classification.
CardButton {
    id: cell

    required property Proposed_Classification_Cell handler

    control: handler.btn_Select_Pending_Job_Master

    contentItem: ColumnLayout {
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
