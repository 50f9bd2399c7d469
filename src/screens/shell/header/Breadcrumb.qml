pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// A row of crumbs. Where it does not fit it scrolls, and starts at its end.
Flickable {
    id: bar

    required property var crumbs
    property bool capitals: true

    signal tapped(int index)

    objectName: "breadcrumb"
    implicitHeight: Theme.touch
    contentWidth: row.width
    contentX: Math.max(0, contentWidth - width)
    interactive: contentWidth > width
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    Layout.fillWidth: true

    Row {
        id: row

        Repeater {
            model: bar.crumbs

            Row {
                id: step

                required property int index
                required property var modelData

                Icon {
                    width: Theme.compact ? Theme.gap : size
                    height: Theme.touch
                    visible: step.index > 0
                    symbol: "chevron_right"
                    size: Theme.small_icon
                    ink: Theme.second_ink
                }
                Tappable {
                    id: crumb

                    objectName: "crumb"
                    text: step.modelData.text.trim()
                    enabled: step.modelData.tappable
                    opacity: 1
                    horizontalPadding: Theme.gap
                    onClicked: bar.tapped(step.index)

                    contentItem: Caption {
                        text: crumb.text
                        ink: step.modelData.red ? Theme.accent : Theme.ink
                        font.weight: Font.DemiBold
                        font.capitalization: bar.capitals ? Font.AllUppercase : Font.MixedCase
                        wrapMode: Text.NoWrap
                    }
                    background: Rectangle {
                        visible: crumb.down || crumb.visualFocus
                        radius: Theme.small_radius
                        color: Theme.wash(Theme.ink)
                    }
                }
            }
        }
    }
}
