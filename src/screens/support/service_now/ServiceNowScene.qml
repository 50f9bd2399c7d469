import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Shell
import Torvale.Support

// An incident for the IT service desk, with its files.
ScenePage {
    id: page

    required property GH_Service_Now handler

    header: SceneHeader {
        handler: page.handler.header
    }
    footer: ActionBar {
        ActionButton {
            control: page.handler.btn_Back
            text: qsTrId("txt_Volver")
            symbol: "arrow_back"
            onClicked: page.handler.btn_Back_OnClick()
        }
        Spacer {}
        ActionButton {
            control: page.handler.btn_Attachment
            text: qsTrId("txt_Attach_SN")
            symbol: "attach_file"
            collapsible: true
            onClicked: page.handler.btn_Attachment_OnClick()
        }
        PrimaryButton {
            control: page.handler.btn_Send
            text: qsTrId("txt_Send_SN")
            symbol: "send"
            onClicked: page.handler.btn_Send_OnClick()
        }
    }

    // Above the fields, so that it is read wherever the form is scrolled to.
    BodyText {
        control: page.handler.txt_Error_SN
        ink: Theme.accent
        font.weight: Font.DemiBold
        Layout.fillWidth: true
    }
    Scroller {
        follows: page.handler.first_wrong

        GridLayout {
            columns: Theme.compact ? 1 : 2
            columnSpacing: Theme.margin
            rowSpacing: Theme.gap
            Layout.fillWidth: true

            FormField {
                label: qsTrId("txt_User_SN")
                Layout.fillWidth: true
                InputField { control: page.handler.User }
            }
            FormField {
                label: qsTrId("txt_Telephone_SN")
                Layout.fillWidth: true
                InputField { control: page.handler.Telephone; symbol: "call"; clearable: true }
            }
            FormField {
                label: qsTrId("txt_Urgency_SN")
                Layout.fillWidth: true
                DropdownField { control: page.handler.Urgency }
            }
            FormField {
                label: qsTrId("txt_Short_Description_SN")
                Layout.fillWidth: true
                InputField { control: page.handler.Short_Description; clearable: true }
            }
        }
        FormField {
            label: qsTrId("txt_Description_SN")
            Layout.fillWidth: true
            InputArea { control: page.handler.Description }
        }
        Heading {
            text: qsTrId("txt_Attachments_SN")
            Layout.fillWidth: true
        }
        RowList {
            control: page.handler.attachments
            empty_text: qsTrId("txt_No_Attachments_SN")
            empty_symbol: "attach_file"
            fits_rows: true
            Layout.fillWidth: true
        }
    }
}
