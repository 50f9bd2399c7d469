import QtQuick
import QtQuick.Layouts
import Torvale.Checklists
import Torvale.Ui

// The answer on which the editor's question depends.
Card {
    id: card

    required property Parent_Answer handler

    control: handler.pnl_Parent
    fill: Theme.ground
    padding: Theme.margin - Theme.half_gap
    Layout.fillWidth: true

    ColumnLayout {
        width: parent.width
        spacing: Theme.half_gap

        Caption {
            text: qsTrId("txt_Editor_Depends_On").arg(card.handler.txt_Parent_Code.text)
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: Theme.gap

            BodyText {
                control: card.handler.txt_Parent_Question
                Layout.fillWidth: true
            }
            BodyText {
                control: card.handler.txt_Parent_Value
                font.weight: Font.DemiBold
                Layout.maximumWidth: 3 * Theme.touch
            }
            Dot {
                control: card.handler.img_Dot_Parent
            }
        }
        Caption {
            control: card.handler.txt_Parent_Comment
            Layout.fillWidth: true
        }
        BodyText {
            control: card.handler.txt_DependencyReference
            text: qsTrId("txt_Editor_Reference").arg(control.text)
            font.weight: Font.DemiBold
            Layout.fillWidth: true
        }
    }
}
