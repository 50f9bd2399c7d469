import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.PendingJobs

// A proposed classification, under its parent. Tapped, it starts a job of that classification.
CardButton {
    id: cell

    required property SLCH_Pending_Jobs_Master handler

    control: handler.btn_Select_Pending_Job_Master

    contentItem: ColumnLayout {
        spacing: Theme.half_gap

        Caption {
            control: cell.handler.txt_Classification_parent
            visible: text !== ""
            Layout.fillWidth: true
        }
        BodyText {
            control: cell.handler.txt_Classification
            Layout.fillWidth: true
        }
    }
}
