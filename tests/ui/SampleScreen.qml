import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// One of each of the shared items.
Item {
    id: screen

    required property var handler

    ScenePage {
        anchors.fill: parent

        header: TopBar {
            Logo {}
            Spacer {}
            IconButton { symbol: "wifi_off" }
            IconButton { symbol: "cloud_upload"; selected: true }
            IconButton { objectName: "btn_Fail"; symbol: "home"; onClicked: screen.handler.Btn_Fail_OnClick() }
        }
        footer: ActionBar {
            ActionButton { text: "70 %"; symbol: "pie_chart" }
            Spacer {}
            ActionButton { text: "Documentos"; symbol: "menu_book"; collapsible: true }
            ActionButton { text: "Firmar"; symbol: "draw"; collapsible: true; enabled: false }
            PrimaryButton { control: screen.handler.btn_Save; text: qsTrId("txt_Accept"); symbol: "task_alt" }
        }

        Tabs {
            Tab { text: "Plantillas"; selected: true }
            Tab { text: "En curso" }
            Tab { text: "Enviadas" }
        }
        Scroller {
            Card {
                fill: Theme.band
                Layout.fillWidth: true

                RowLayout {
                    width: parent.width

                    Heading { text: "Multiplicadora"; ink: Theme.light_ink; Layout.fillWidth: true }
                    Chip { text: "14"; fill: Theme.answer_green }
                    Chip { text: "1"; fill: Theme.answer_red }
                    Chip { text: "2"; fill: Theme.answer_blue }
                }
            }
            Card {
                padding: Theme.gap
                leftPadding: Theme.margin
                Layout.fillWidth: true

                RowLayout {
                    width: parent.width
                    spacing: Theme.gap

                    Dot { symbol: "build"; fill: Theme.answer_yellow }
                    Caption { text: "2.1" }
                    BodyText { control: screen.handler.txt_Note; Layout.fillWidth: true }
                    ActionButton { control: screen.handler.btn_Answer; text: "OK"; fill: Theme.answer_green }
                    ActionButton { control: screen.handler.btn_Value; Layout.preferredWidth: 3 * Theme.touch }
                    ActionButton { symbol: "edit"; selected: true }
                }
            }
            BodyText { control: screen.handler.txt_Long; maximumLineCount: 2; Layout.fillWidth: true }
            FormField {
                label: "Presión (bar)"
                InputField { control: screen.handler.if_Pressure; symbol: "speed"; clearable: true }
            }
            FormField {
                label: "Aerogenerador"
                DropdownField { control: screen.handler.dd_Turbine }
            }
            RowLayout {
                CheckField { control: screen.handler.tgl_Urgent; text: "Urgente" }
                CheckField { control: screen.handler.tgl_Automatic; text: "Automático"; kind: CheckField.Switch }
                Spacer {}
                Badge { text: "12" }
                Spinner {}
            }
            ProgressLine { control: screen.handler.sld_Done }
            CardButton {
                Layout.fillWidth: true

                contentItem: RowLayout {
                    PictureView { control: screen.handler.img_Photo }
                    Heading { text: "Checklists"; Layout.fillWidth: true }
                }
            }
            EmptyState { title: "Sin documentos"; text: "Aparecerán aquí tras la descarga."; Layout.fillWidth: true }
            InputArea { control: screen.handler.if_Remarks }
        }
    }
    WarningPanel {
        anchors.fill: parent
        handler: screen.handler.warning
    }
}
