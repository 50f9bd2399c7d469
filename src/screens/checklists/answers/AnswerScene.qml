import QtQuick
import Torvale.Ui
import Torvale.Shell
import Torvale.Checklists

// The questions of the open checklist, under their filters.
ScenePage {
    id: page

    required property SH_CheckList_Campos handler

    header: SceneHeader {
        handler: page.handler.header
    }

    AnswerFilterBar {
        handler: page.handler.gh_Filter_Campos
    }

    PageList {
        control: page.handler.gh_Filter_Campos.pnl_Scroll
        empty_symbol: "checklist"
        empty_text: page.handler.gh_Filter_Campos.filters_in_force > 0 ? qsTrId("txt_No_Questions_Match") : qsTrId("txt_No_Questions")
        spacing: Theme.gap - Theme.half_gap / 2
    }

    footer: ChecklistBar {
        handler: page.handler.bar
    }
}
