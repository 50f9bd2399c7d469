import Torvale.Ui

ScenePage {
    id: page

    required property var handler

    header: TopBar {
        Logo {}
    }

    RowList {
        control: page.handler.slh
    }
}
