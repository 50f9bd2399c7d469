import Torvale.Ui

Card {
    id: cell

    required property var handler

    fill: Theme.band

    Heading {
        control: cell.handler.txt_Text
        ink: Theme.light_ink
    }
}
