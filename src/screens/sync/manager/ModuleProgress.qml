import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Sync

// A module's name, and how much of it is downloaded.
ColumnLayout {
    id: progress

    required property GH_Repository_Module handler

    spacing: Theme.gap

    RowLayout {
        spacing: Theme.margin

        BodyText {
            text: progress.handler.btn_Module.text
            font.weight: Font.DemiBold
            Layout.fillWidth: true
        }
        Caption {
            control: progress.handler.txt_Complete
        }
        Caption {
            control: progress.handler.txt_Complete_Percentage
            ink: Theme.ink
            font.weight: Font.DemiBold
        }
    }
    ProgressLine {
        control: progress.handler.img_Complete
    }
}
