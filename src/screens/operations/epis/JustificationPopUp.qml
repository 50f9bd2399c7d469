import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Operations

// Why the photo did not show all the protective equipment: a reason and a text, or another photo.
DialogFrame {
    id: dialog

    required property GH_PopUp_Justification handler

    visible: handler.pnl.visible
    title: qsTrId("txt_Justification_Title")
    symbol: "report"
    tone: Theme.warning
    preferred_width: Theme.compact_below
    follows: handler.first_wrong

    BodyText {
        control: dialog.handler.subtitle
        ink: Theme.second_ink
        Layout.fillWidth: true
    }
    RowLayout {
        spacing: Theme.margin
        Layout.fillWidth: true

        Tappable {
            objectName: "btn_Photo_Done"
            implicitWidth: 3 * Theme.touch
            implicitHeight: 3 * Theme.touch
            Accessible.name: qsTrId("txt_Epi_Enlarge")
            Layout.alignment: Qt.AlignTop
            onClicked: dialog.handler.OpenPhotoDone()

            PictureView {
                control: dialog.handler.photoTaken
                anchors.fill: parent
            }
        }
        ColumnLayout {
            visible: dialog.handler.pnl_missingEpis.visible
            spacing: Theme.half_gap
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop

            Caption {
                text: qsTrId("txt_Justification_Missing_List")
                Layout.fillWidth: true
            }
            RowList {
                control: dialog.handler.slh
                fits_rows: true
                spacing: Theme.half_gap
            }
        }
    }
    FormField {
        label: qsTrId("txt_Justification_Type")

        DropdownField {
            control: dialog.handler.dropdown
        }
    }
    InputArea {
        control: dialog.handler.justificationText
        placeholderText: qsTrId("txt_Justification_Placeholder")
    }

    buttons: [
        DialogButton {
            control: dialog.handler.btn_Camera
            text: qsTrId("txt_Justification_Retake")
            onClicked: dialog.handler.Btn_Camera_OnClick()
        },
        DialogButton {
            control: dialog.handler.btn_Continue
            text: qsTrId("txt_Epis_Continue")
            primary: true
            onClicked: dialog.handler.btn_OnContinue()
        }
    ]
}
