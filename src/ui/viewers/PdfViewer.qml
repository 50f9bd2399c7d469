pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// The pages of a PDF. Only those in view, or next to it, are drawn.
ViewerPage {
    id: page

    required property SH_PDF_Viewer handler
    readonly property real page_width: Math.max(1, area.sheet.width)
    // The line being read moves down the view as the view moves down the document, and so reaches every page.
    readonly property real progress: area.contentY / Math.max(1, area.contentHeight - area.height)
    readonly property int current: handler.page_at(progress * handler.length)
    // Only the pages near the view have an item, each held by one of a few slots that keeps its page while the view
    // moves on, and takes the next one that comes near: a long manual would otherwise make an item for each of its
    // pages at once. There are enough slots for the shortest pages at the least zoom.
    readonly property int slots: Math.min(handler.page_count, Math.ceil(3 * area.height / Math.max(1, area.natural_width * area.least_zoom * handler.shortest)) + 2)
    readonly property int first_near: Math.max(0, Math.min(handler.page_count - slots, handler.page_at((area.contentY - area.sheet.y - area.height) / page_width)))
    // She is typing the number of a page to go to, over the counter.
    property bool typing: false

    function turn_to(index: int) {
        const middle = handler.top_of(index) + handler.height_of(index) / 2;
        area.move_to(area.contentX, handler.top_of(index) * page_width);
        if (current !== index)
            area.move_to(area.contentX, middle / handler.length * (area.contentHeight - area.height));
    }

    function type_page() {
        handler.Txt_Page_OnClick(current);
        typing = true;
        typed.forceActiveFocus();
        typed.selectAll();
    }

    function go_to_typed() {
        const index = handler.typed_page();
        typing = false;
        if (index >= 0)
            turn_to(index);
    }

    title_control: handler.txt_Title
    actions_shown: handler.page_count > 0
    symbol: "picture_as_pdf"
    onClose_clicked: handler.Btn_Exit_OnClick()

    actions: [
        ActionButton {
            objectName: "btn_Previous_Page"
            enabled: !area.atYBeginning
            text: qsTrId("txt_Pdf_Previous_Page")
            shows_text: false
            symbol: "keyboard_arrow_up"
            onClicked: page.turn_to(Math.max(0, page.current - 1))
        },
        // The counter, which she taps to type the number of a page.
        Tappable {
            objectName: "btn_Page"
            visible: !page.typing
            text: qsTrId("txt_Pdf_Go_To_Page")
            horizontalPadding: Theme.margin
            Layout.minimumWidth: Theme.bar_height
            onClicked: page.type_page()

            background: FieldFrame {}
            contentItem: BodyText {
                objectName: "txt_Page"
                text: (page.current + 1) + " / " + page.handler.page_count
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.NoWrap
            }
        },
        RowLayout {
            visible: page.typing
            spacing: Theme.gap
            Layout.fillWidth: false

            InputField {
                id: typed

                control: page.handler.IF_Page
                inputMethodHints: Qt.ImhDigitsOnly
                validator: RegularExpressionValidator {
                    regularExpression: /[0-9]{0,7}/
                }
                horizontalAlignment: TextInput.AlignHCenter
                leftPadding: Theme.gap
                rightPadding: Theme.gap
                font.weight: Font.DemiBold
                Layout.fillWidth: false
                Layout.preferredWidth: Theme.bar_height + Theme.margin
                Keys.onEscapePressed: page.typing = false
                onAccepted: page.go_to_typed()
                onActiveFocusChanged: if (!activeFocus) page.typing = false
            }
            BodyText {
                text: "/ " + page.handler.page_count
                font.weight: Font.DemiBold
                wrapMode: Text.NoWrap
            }
        },
        ActionButton {
            objectName: "btn_Next_Page"
            enabled: !area.atYEnd && page.current + 1 < page.handler.page_count
            text: qsTrId("txt_Pdf_Next_Page")
            shows_text: false
            symbol: "keyboard_arrow_down"
            onClicked: page.turn_to(page.current + 1)
        },
        Spacer {},
        ZoomButtons {
            area: area
        }
    ]

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ZoomArea {
            id: area

            objectName: "pnl_Pages"
            anchors.fill: parent
            visible: !page.handler.unreadable
            marked_down: false
            padding: Theme.compact ? Theme.gap : Theme.margin
            natural_width: Math.min(width - 2 * padding, Theme.wide_dialog_width)
            natural_height: natural_width * page.handler.length
            least_zoom: Theme.compact ? 1 : 1 / 2.25

            Repeater {
                model: page.slots

                Rectangle {
                    id: paper

                    required property int index
                    readonly property int page_index: page.first_near + ((index - page.first_near) % page.slots + page.slots) % page.slots
                    readonly property bool near: y + height > area.contentY - area.height && y < area.contentY + 2 * area.height

                    y: Math.round(page.handler.top_of(page_index) * width)
                    width: page.page_width
                    height: Math.round(page.handler.height_of(page_index) * width)
                    visible: near
                    color: Theme.card

                    Picture_Item {
                        objectName: "page " + (paper.page_index + 1)
                        anchors.fill: parent
                        control: Pdf_Page {
                            viewer: page.handler
                            index: paper.page_index
                            pixel_width: paper.near ? paper.width * page.Screen.devicePixelRatio : 0
                        }
                    }
                }
            }
        }
        PageBar {
            objectName: "pnl_Page_Bar"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            anchors.margins: Theme.gap
            visible: !page.handler.unreadable && count > 1
            count: page.handler.page_count
            current: page.current
            onDragged_to: index => page.turn_to(index)
        }
        // Pages measured while she reads move those below them: the line that she reads stays on the same place of the
        // same page, and so does the counter, even at the end of the document.
        Connections {
            property real line: 0

            target: page.handler
            function onPages_moving() {
                line = page.progress * page.handler.length;
            }
            function onPages_measured() {
                area.move_to(area.contentX, page.handler.moved(line) / page.handler.length * (area.contentHeight - area.height));
            }
        }
        ViewerNotice {
            objectName: "pnl_Reading"
            visible: page.handler.reading
            busy: true
            title: qsTrId("txt_Pdf_Reading")
            text: qsTrId("txt_Pdf_Reading_Hint")
        }
        ViewerNotice {
            objectName: "pnl_Unreadable"
            visible: page.handler.unreadable
            symbol: "broken_image"
            title: qsTrId("txt_Document_Unreadable")
            text: qsTrId("txt_Document_Unreadable_Hint")
        }
    }
}
