import QtQuick
import Torvale.Ui
import Torvale.Checklists

// The footer of the answer scene.
ActionBar {
    id: bar

    required property Checklist_Bar handler

    ActionButton {
        id: progress

        control: bar.handler.btn_Statistics
        symbol: "pie_chart"
        onClicked: bar.handler.Btn_Calculate_Statistics_OnClick()

        // The real pie lies over the icon, which keeps its place for it.
        Pie_Item {
            control: bar.handler.statisticsPieOfScript
            x: progress.horizontalPadding - Theme.half_gap
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.icon_size + Theme.half_gap / 2
            height: width
        }
    }
    Spacer {}
    ActionButton {
        control: bar.handler.btn_More
        text: qsTrId("txt_CLD_More")
        symbol: "more_horiz"
        collapsible: true
        onClicked: bar.handler.Btn_Menu_OnClick()
    }
    ActionButton {
        control: bar.handler.btn_Documents
        text: qsTrId("txt_Documents")
        symbol: "menu_book"
        collapsible: true
        onClicked: bar.handler.Btn_Go_To_Documentacion()
    }
    ActionButton {
        control: bar.handler.pnl_Go_To_Signature
        collapsible: true
        onClicked: bar.handler.Btn_Go_To_Signature()
    }
    PrimaryButton {
        control: bar.handler.btn_Cerrar_Checklist
        text: Theme.compact ? qsTrId("txt_CLD_Close_Short") : qsTrId("txt_CLD_Close")
        symbol: Theme.compact && bar.handler.pnl_Go_To_Signature.visible ? "" : "task_alt"
        onClicked: bar.handler.Btn_Cerrar_Checklist_OnClick()
    }
}
