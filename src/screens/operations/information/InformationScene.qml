import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Shell
import Torvale.Assets
import Torvale.Operations

// A new report of the chosen procedure: where, when, under which work order and with whom.
ScenePage {
    id: page

    required property SH_OC_Information handler
    readonly property GH_OC_Information form: handler.gh_oc_information

    // A colleague to choose, framed in red while the form lacks one.
    component Choice: Tappable {
        id: choice

        property string prompt

        leftPadding: Theme.margin
        rightPadding: Theme.touch
        Layout.fillWidth: true

        contentItem: BodyText {
            text: choice.text || choice.prompt
            ink: choice.text ? Theme.ink : Theme.second_ink
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        indicator: Icon {
            x: choice.width - width
            width: Theme.touch
            height: choice.height
            symbol: "person_search"
            ink: Theme.second_ink
        }
        background: FieldFrame {
            active: choice.down || choice.visualFocus
            invalid: choice.control.invalid
        }
    }

    header: SceneHeader {
        handler: page.handler.header
    }
    footer: ActionBar {
        ActionButton {
            control: page.handler.btn_Cancel
            text: qsTrId("txt_Cancelar")
            symbol: "close"
            onClicked: page.handler.Btn_Cancel_OnClick()
        }
        Spacer {}
        PrimaryButton {
            control: page.handler.btn_Init
            text: qsTrId("txt_OC_Start")
            symbol: "play_arrow"
            onClicked: page.handler.Btn_Start_OnClick()
        }
    }

    BodyText {
        control: page.form.txt_OC_Error
        text: qsTrId("txt_OC_Missing_Fields")
        ink: Theme.accent
        font.weight: Font.DemiBold
        Layout.fillWidth: true
    }
    Scroller {
        follows: page.handler.first_wrong

        Heading {
            control: page.handler.txt_Template
            Layout.fillWidth: true
        }
        Heading {
            text: qsTrId("txt_OC_Where")
            Layout.fillWidth: true
        }
        StructureLevels {
            manager: page.handler.structure
            Layout.fillWidth: true
        }

        Heading {
            text: qsTrId("txt_OC_Who")
            Layout.fillWidth: true
        }
        GridLayout {
            columns: Theme.compact ? 1 : 2
            columnSpacing: Theme.wide_margin
            rowSpacing: Theme.gap
            Layout.fillWidth: true

            // Every cell asks for the same width, so that the columns stay put when the search button comes or goes.
            FormField {
                label: qsTrId("txt_OC_Accomplishment_Date")
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                InputField { control: page.form.if_OC_Accomplishment_Date; symbol: "schedule" }
            }
            FormField {
                label: qsTrId("txt_OC_User")
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                InputField { control: page.form.if_OC_User; symbol: "person" }
            }
            FormField {
                label: qsTrId("txt_OC_Rol")
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                InputField { control: page.form.if_OC_Rol; symbol: "badge" }
            }
            FormField {
                visible: page.form.if_OC_Work_Order.visible
                label: qsTrId("txt_OC_Work_Order")
                Layout.fillWidth: true
                Layout.preferredWidth: 1

                RowLayout {
                    spacing: Theme.gap

                    InputField {
                        control: page.form.if_OC_Work_Order
                        symbol: "assignment"
                        inputMethodHints: Qt.ImhDigitsOnly
                        Layout.fillWidth: true
                        Accessible.name: qsTrId("txt_OC_Work_Order")
                    }
                    ActionButton {
                        control: page.handler.btn_OC_Work_Order_Search
                        text: qsTrId("txt_OC_Search_OTs")
                        symbol: "search"
                        collapsible: true
                        onClicked: page.handler.btn_Search_OT_OnClick()
                    }
                }
            }
            FormField {
                label: qsTrId("txt_OC_Technician")
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Choice {
                    control: page.form.if_OC_Operator
                    prompt: qsTrId("txt_OC_Choose")
                    Accessible.name: qsTrId("txt_OC_Technician")
                    onClicked: page.handler.btn_Technician_OnClick()
                }
            }
            FormField {
                label: qsTrId("txt_OC_Supervisor")
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Choice {
                    control: page.form.if_OC_Supervisor
                    prompt: qsTrId("txt_OC_Choose")
                    Accessible.name: qsTrId("txt_OC_Supervisor")
                    onClicked: page.handler.btn_Supervisor_OnClick()
                }
            }
        }
        FormField {
            label: qsTrId("txt_OC_Explanation")
            Layout.fillWidth: true
            InputArea { control: page.handler.if_OC_Explanation }
        }
    }
}
