import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// The content of a card of the outbox: what waits, and how much of it.
RowLayout {
    property alias symbol: mark.symbol
    property alias title: heading.text
    property alias description: amount.control
    property alias end_symbol: end_mark.symbol

    spacing: Theme.margin

    Icon {
        id: mark

        ink: Theme.accent
    }
    ColumnLayout {
        spacing: Theme.half_gap

        BodyText {
            id: heading

            font.weight: Font.DemiBold
            Layout.fillWidth: true
        }
        Caption {
            id: amount

            Layout.fillWidth: true
        }
    }
    Icon {
        id: end_mark

        ink: Theme.second_ink
    }
}
