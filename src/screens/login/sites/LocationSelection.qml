import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Login

// The tree of the machines that the user may work on.
DialogFrame {
    id: panel

    required property IH_Location_Selection handler

    title: qsTrId("txt_Sites_Title")
    symbol: "place"
    tall: true
    preferred_width: 1.5 * Theme.dialog_width
    spacing: Theme.gap
    close_control: handler.Btn_Exit
    onClose_clicked: handler.Btn_Close_OnClick()

    buttons: [
        Row {
            spacing: Theme.half_gap
            Layout.rightMargin: Theme.margin

            BodyText {
                control: panel.handler.txt_children_selected
            }
            BodyText {
                visible: panel.handler.txt_children_number.text !== ""
                text: qsTrId("txt_Sites_Of")
            }
            BodyText {
                control: panel.handler.txt_children_number
            }
        },
        DialogButton {
            control: panel.handler.Btn_Accept
            text: qsTrId("txt_Accept")
            primary: true
            onClicked: panel.handler.Btn_Accept_OnClick()
        }
    ]

    RowLayout {
        spacing: Theme.gap
        Layout.fillHeight: false

        InputField {
            control: panel.handler.IF_Description
            placeholderText: qsTrId("txt_Sites_Search")
            symbol: "search"
            clearable: true
        }
        ActionButton {
            control: panel.handler.Btn_Select_All
            text: qsTrId("txt_Sites_All")
            symbol: selected ? "check_box" : "check_box_outline_blank"
            onClicked: panel.handler.Tgl_General_OnValueChanged()
        }
    }
    RowList {
        control: panel.handler.slh2
        empty_text: ""

        Spinner {
            control: panel.handler.Pnl_Searching
            anchors.centerIn: parent
            size: Theme.large_icon
        }
        EmptyState {
            control: panel.handler.Pnl_NoData_Filter
            anchors.centerIn: parent
            symbol: "search_off"
            text: qsTrId("txt_Sites_No_Match")
        }
    }
    Row {
        visible: panel.handler.pnl_Legend.visible
        spacing: Theme.gap

        Icon {
            symbol: "offline_pin"
            size: Theme.small_icon
            ink: Theme.second_ink
        }
        Caption {
            text: qsTrId("txt_Sites_On_Device")
        }
    }
}
