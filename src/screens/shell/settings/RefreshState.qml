import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Shell

// Whether the Maximo data is current, and the button that refreshes it.
RowLayout {
    id: row

    required property GH_Sincr_QOD refresh

    spacing: Theme.gap

    Chip {
        control: row.refresh.txt_Update_Mode
    }
    BodyText {
        control: row.refresh.txt_Last_Update
        Layout.fillWidth: true
    }
    ActionButton {
        control: row.refresh.Btn_Manual_Update
        text: qsTrId("txt_Refresh_Now")
        collapsible: true
        onClicked: row.refresh.Btn_Manual_Update_OnClick()
    }
}
