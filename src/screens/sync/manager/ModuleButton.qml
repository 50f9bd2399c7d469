import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Sync

// Opens the list of a module's files.
CardButton {
    id: button

    required property GH_Repository_Module handler

    objectName: handler.objectName
    control: handler.btn_Module
    rightPadding: Theme.gap
    Layout.fillWidth: true

    contentItem: RowLayout {
        spacing: Theme.margin - Theme.half_gap

        Icon {
            symbol: button.control.symbol
            ink: Theme.accent
        }
        ModuleProgress {
            handler: button.handler
        }
        Icon {
            symbol: "chevron_right"
            ink: Theme.second_ink
        }
    }
}
