import Torvale.Ui

// A scene with nothing on it, for pop-ups to stand on.
ScenePage {
    required property Handler handler

    header: TopBar {
        Logo {}
    }
}
