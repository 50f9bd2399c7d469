pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// A row of crumbs. Where it does not fit, the crumbs between the first and the current one give up
// their room, the longest first and down to an ellipsis; the current one keeps its whole text, on two
// lines if it must.
Item {
    id: bar

    required property var crumbs
    property bool capitals: true
    readonly property int separator: Theme.compact ? Theme.gap : Theme.small_icon
    // The width of each crumb with its separator, as it would like and as it is given.
    readonly property var natural: measure(repeater.count)
    readonly property var widths: share(natural, width)

    signal tapped(int index)

    function measure(count: int) {
        const widths = [];
        for (let index = 0; index < count; ++index)
            widths.push(repeater.itemAt(index)?.natural ?? 0);
        return widths;
    }

    function share(natural: var, available: real) {
        const count = natural.length;
        const total = natural.reduce((sum, width) => sum + width, 0);
        if (count < 2 || total <= available)
            return natural;

        const given = natural.slice();
        const between = [];
        for (let index = 1; index < count - 1; ++index)
            between.push(index);
        between.sort((one, other) => natural[one] - natural[other]);
        let room = available - natural[0] - natural[count - 1];
        between.forEach((index, place) => {
            const fair = room / (between.length - place);
            given[index] = Math.max(Math.min(natural[index], fair), repeater.itemAt(index)?.least ?? 0);
            room -= given[index];
        });
        const others = given.slice(0, count - 1).reduce((sum, width) => sum + width, 0);
        given[count - 1] = Math.min(natural[count - 1], Math.max(available - others, 0));
        return given;
    }

    objectName: "breadcrumb"
    implicitWidth: natural.reduce((sum, width) => sum + width, 0)
    implicitHeight: Math.max(Theme.touch, row.implicitHeight)
    Layout.fillWidth: true

    Row {
        id: row

        Repeater {
            id: repeater

            model: bar.crumbs

            Row {
                id: step

                required property int index
                required property var modelData
                readonly property bool current: index === bar.crumbs.length - 1
                readonly property int mark: index > 0 ? bar.separator : 0
                // Measured on one line, apart from the crumb, whose wrapping would make its width depend on itself.
                readonly property real natural: mark + Math.ceil(whole.implicitWidth) + 2 * crumb.horizontalPadding
                readonly property real least: mark + Math.ceil(ellipsis.advanceWidth) + 2 * crumb.horizontalPadding

                Icon {
                    width: step.mark
                    height: crumb.height
                    visible: step.index > 0
                    symbol: "chevron_right"
                    size: Theme.small_icon
                    ink: Theme.second_ink
                }
                Tappable {
                    id: crumb

                    objectName: "crumb"
                    width: (bar.widths[step.index] ?? step.natural) - step.mark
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
                        wrapMode: step.current ? Text.Wrap : Text.NoWrap
                        maximumLineCount: step.current ? 2 : 1
                        elide: Text.ElideRight
                    }
                    background: Rectangle {
                        visible: crumb.down || crumb.visualFocus
                        radius: Theme.small_radius
                        color: Theme.wash(Theme.ink)
                    }
                }
                Caption {
                    id: whole

                    visible: false
                    width: 0
                    text: crumb.text
                    font.weight: Font.DemiBold
                    font.capitalization: bar.capitals ? Font.AllUppercase : Font.MixedCase
                    wrapMode: Text.NoWrap
                }
                TextMetrics {
                    id: ellipsis

                    text: "…"
                    font.family: Theme.text_font
                    font.pixelSize: Theme.code_size
                    font.weight: Font.DemiBold
                }
            }
        }
    }
}
