import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// A card over the dimmed scene: a title, a column of content that scrolls, and `buttons`.
Rectangle {
    id: frame

    default property alias content: body.content
    property alias buttons: button_row.data
    property alias spacing: body.spacing
    property alias follows: body.follows
    // The title follows a control, or is given as a text.
    property alias title_control: heading.control
    property alias title: heading.text
    property string symbol
    property color tone: Theme.accent
    property bool busy: false
    property bool closable: false
    property alias close_control: close_button.control
    property int preferred_width: Theme.dialog_width
    // Takes the whole height, for a list or a picture with `Layout.fillHeight`.
    property bool tall: false
    // On a phone it covers the scene, in place of leaving slivers of it.
    property bool fills_phone: tall
    readonly property bool full_screen: fills_phone && Theme.compact
    property bool has_buttons: button_row.children.length > 0
    readonly property int inset: Theme.compact ? Theme.margin : Theme.wide_margin
    // While another pop-up stands over this one, the stage sets it: the card waits hidden, and only the
    // pop-up above darkens the screen.
    property bool covered: false

    signal close_clicked

    function dismiss() {
        if (close_button.visible && close_button.enabled) {
            close_button.forceActiveFocus();
            close_button.clicked();
        }
    }

    color: covered ? "transparent" : Theme.scrim

    Barrier {}
    Rectangle {
        visible: !frame.covered
        anchors.centerIn: parent
        width: frame.full_screen ? frame.width : Math.min(frame.preferred_width, frame.width - 2 * frame.inset)
        height: frame.full_screen ? frame.height : Math.min(frame.tall ? frame.height : column.implicitHeight + 2 * frame.inset, frame.height - 2 * frame.inset)
        radius: frame.full_screen ? 0 : Theme.radius
        color: Theme.card

        ColumnLayout {
            id: column

            anchors.fill: parent
            anchors.topMargin: frame.inset
            anchors.bottomMargin: frame.inset
            spacing: Theme.margin

            RowLayout {
                spacing: Theme.margin - Theme.half_gap
                Layout.fillHeight: false
                Layout.leftMargin: frame.inset
                Layout.rightMargin: frame.inset

                Rectangle {
                    visible: frame.symbol !== "" || frame.busy
                    implicitWidth: Theme.touch - Theme.gap
                    implicitHeight: implicitWidth
                    radius: width / 2
                    color: Theme.wash(frame.tone)

                    Icon {
                        anchors.fill: parent
                        symbol: frame.busy ? "" : frame.symbol
                        ink: frame.tone
                    }
                    Spinner {
                        anchors.fill: parent
                        visible: frame.busy
                    }
                }
                Heading {
                    id: heading

                    font.pixelSize: Theme.title_size
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                IconButton {
                    id: close_button

                    objectName: control?.objectName ?? "btn_Close"
                    visible: control?.visible ?? frame.closable
                    text: qsTrId("txt_Close_Dialog")
                    symbol: "close"
                    Layout.margins: -Theme.half_gap
                    onClicked: frame.close_clicked()
                }
            }
            Scroller {
                id: body

                side_margin: frame.inset
                stretch: frame.tall
            }
            RowLayout {
                id: button_row

                visible: frame.has_buttons
                spacing: Theme.gap
                Layout.alignment: Qt.AlignRight
                Layout.fillWidth: Theme.compact
                Layout.fillHeight: false
                Layout.leftMargin: frame.inset
                Layout.rightMargin: frame.inset
                Layout.topMargin: frame.full_screen ? 0 : Theme.gap
            }
        }
    }
}
