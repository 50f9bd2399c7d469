import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// What is happening, beside a spinner; or what has happened, beside the title's symbol.
RowLayout {
    id: status

    required property Label title
    property Label detail
    property string symbol: title.symbol

    visible: title.visible
    spacing: Theme.margin

    Spinner {
        visible: status.symbol === ""
        size: Theme.touch - Theme.margin
    }
    Icon {
        visible: status.symbol !== ""
        symbol: status.symbol
        size: Theme.touch - Theme.margin
        ink: symbol === "check_circle" ? Theme.success : Theme.accent
    }
    ColumnLayout {
        spacing: Theme.half_gap

        Heading {
            control: status.title
            Layout.fillWidth: true
        }
        Caption {
            control: status.detail
            visible: text !== ""
            Layout.fillWidth: true
        }
    }
}
