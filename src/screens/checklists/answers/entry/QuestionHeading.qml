import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Checklists

// Says which question a pop-up is about: the turbine and the checklist, the group, and the question itself.
GridLayout {
    id: heading

    required property Question_Heading handler
    readonly property string site: handler.txt_Parque_Maquina_Header.text

    columns: 2
    rowSpacing: Theme.half_gap
    columnSpacing: Theme.gap
    Layout.fillHeight: false

    Caption {
        objectName: "txt_Checklist"
        text: (heading.site ? heading.site + " · " : "") + heading.handler.txt_Name_Header.text
        Layout.columnSpan: 2
        Layout.fillWidth: true
    }

    Caption {
        control: heading.handler.txt_Mprev_Code_Group
    }

    Caption {
        control: heading.handler.txt_Question_Description_Group
        Layout.fillWidth: true
    }

    Caption {
        control: heading.handler.txt_Mprev_Code
        font.weight: Font.DemiBold
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: Theme.text_size - Theme.code_size
    }

    BodyText {
        control: heading.handler.txt_Question_Description
        font.weight: Font.DemiBold
        Layout.fillWidth: true

        MouseArea {
            anchors.fill: parent
            onClicked: heading.handler.Btn_ShowDescription_OnClick()
        }
    }
}
