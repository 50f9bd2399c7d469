pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Checklists

// The four filters of a checklist, and the button that folds its titles.
RowLayout {
    id: bar

    required property GH_Filter_Campos handler
    // A phone has room either for the choice of one filter, or for the button that clears several.
    readonly property bool crowded: Theme.compact && handler.filters_in_force > 1

    spacing: Theme.gap
    Layout.fillHeight: false

    component FilterButton: ActionButton {
        required property string name

        text: control.text || name
        shows_text: !Theme.compact || (selected && !bar.crowded)
        Layout.fillWidth: true
        Layout.minimumWidth: Theme.touch
        Layout.maximumWidth: Math.min(Math.ceil(implicitWidth), 6 * Theme.touch)
    }

    FilterButton {
        control: bar.handler.Filter_Conjunto
        name: qsTrId("txt_Filter_Button_Group")
        symbol: "account_tree"
    }

    FilterButton {
        control: bar.handler.Filter_Zonas
        name: qsTrId("txt_Filter_Button_Zone")
        symbol: "place"
    }

    FilterButton {
        control: bar.handler.Filter_Resolution_Priority
        name: qsTrId("txt_Filter_Button_Priority")
        symbol: "flag"
    }

    FilterButton {
        control: bar.handler.Filter_Answer
        name: qsTrId("txt_Filter_Button_Status")
        symbol: "rule"
    }

    ActionButton {
        objectName: "Btn_Plegar_Todo"
        text: qsTrId("txt_Fold_All")
        symbol: "unfold_less"
        collapsible: true
        onClicked: bar.handler.Btn_Plegar_Todo()
    }

    ActionButton {
        objectName: "Btn_Borrar_Todo"
        visible: Theme.compact ? bar.crowded : bar.handler.filters_in_force > 0
        text: qsTrId("txt_Clear_Row_Filters")
        symbol: "delete_outline"
        collapsible: true
        onClicked: bar.handler.Btn_Borrar_Todo_OnClcik()
    }
}
