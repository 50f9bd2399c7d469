import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Login

// The previous user's work on its way to the server.
DialogFrame {
    id: panel

    required property GH_User_Change handler

    title: qsTrId("txt_User_Change_Title")
    busy: true
    spacing: Theme.margin

    BodyText {
        control: panel.handler.txt_Explanation
        Layout.fillWidth: true
    }
    ProgressLine {
        control: panel.handler.bar_Progress
    }
    RowList {
        control: panel.handler.lst_Notification
        fits_rows: true
        empty_text: qsTrId("txt_User_Change_All_Sent")
    }
}
