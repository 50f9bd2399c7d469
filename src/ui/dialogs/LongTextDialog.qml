pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Torvale.Ui

// A report or a log file. Only the lines in view are laid out, so its length does not matter.
DialogFrame {
    id: dialog

    required property Pop_Up_Handler handler

    title_control: handler.title
    close_control: handler.close_PopUp
    symbol: handler.title.symbol
    tone: handler.tone
    preferred_width: Theme.wide_dialog_width
    tall: true

    Card {
        fill: Theme.ground
        Layout.fillWidth: true
        Layout.fillHeight: true

        ListView {
            id: lines

            objectName: "text"
            anchors.fill: parent
            clip: true
            spacing: Theme.half_gap
            boundsBehavior: Flickable.StopAtBounds
            model: dialog.handler.lines
            T.ScrollIndicator.vertical: ScrollMark {}

            delegate: BodyText {
                required property string modelData

                width: lines.width - Theme.gap
                text: modelData
                textFormat: Text.StyledText
                font.pixelSize: Theme.code_size
            }
        }
    }
}
