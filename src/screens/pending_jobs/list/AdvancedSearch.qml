import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.PendingJobs

// The advanced search of the job list. A screen lays it over its content with `anchors.fill`.
DialogFrame {
    id: dialog

    required property IH_Advanced_Search_Pending handler

    objectName: handler.pnl_Search.objectName
    visible: handler.pnl_Search.visible
    title: qsTrId("txt_Advanced_Search")
    symbol: "manage_search"
    tall: true
    spacing: Theme.margin

    buttons: [
        DialogButton {
            control: dialog.handler.btn_Clean
            text: qsTrId("txt_Clean_Search")
            onClicked: dialog.handler.Btn_Clean_Filters_OnClick()
        },
        DialogButton {
            control: dialog.handler.btn_Close
            text: qsTrId("txt_Close_Dialog")
            onClicked: dialog.handler.Btn_Close_Advanced_Search_OnClick()
        },
        DialogButton {
            control: dialog.handler.btn_Save
            text: qsTrId("txt_Search")
            primary: true
            onClicked: dialog.handler.Btn_Save_OnClick()
        }
    ]

    component Field: FormField {
        id: field

        required property Input input

        Layout.fillWidth: true
        Layout.preferredWidth: Theme.touch

        InputField {
            control: field.input
            Layout.fillWidth: true
        }
    }
    component Range: FormField {
        id: range

        required property Input from
        required property Input to

        Layout.fillWidth: true
        Layout.preferredWidth: Theme.touch

        RowLayout {
            spacing: Theme.gap

            InputField {
                control: range.from
                placeholderText: qsTrId("txt_Date_From")
                Layout.fillWidth: true
                Layout.preferredWidth: Theme.touch
            }
            InputField {
                control: range.to
                placeholderText: qsTrId("txt_Date_To")
                Layout.fillWidth: true
                Layout.preferredWidth: Theme.touch
            }
        }
    }

    BodyText {
        control: dialog.handler.txt_Failed_Regex
        ink: Theme.accent
        Layout.fillWidth: true
    }
    GridLayout {
        columns: Theme.compact ? 1 : 2
        columnSpacing: Theme.margin
        rowSpacing: Theme.gap

        Field {
            label: qsTrId("txt_Search_Classification")
            input: dialog.handler.inpt_Classificationid
        }
        Field {
            label: qsTrId("txt_Search_Jobplan")
            input: dialog.handler.inpt_Jpnum
        }
        Field {
            label: qsTrId("txt_Search_Reported_By")
            input: dialog.handler.inpt_Reportedby
        }
        Field {
            label: qsTrId("txt_Search_Changed_By")
            input: dialog.handler.inpt_Changeby
        }
        Field {
            label: qsTrId("txt_Search_Lead")
            input: dialog.handler.inpt_Lead
        }
        Field {
            label: qsTrId("txt_Search_Supervisor")
            input: dialog.handler.inpt_Supervisor
        }
        Field {
            label: qsTrId("txt_Search_Person_Group")
            input: dialog.handler.inpt_Persongroup
        }
        Field {
            label: qsTrId("txt_Search_Generic_Location")
            input: dialog.handler.inpt_Genericloc
        }
        Field {
            label: qsTrId("txt_Search_Technology")
            input: dialog.handler.inpt_Tecnologia
        }
        Field {
            label: qsTrId("txt_Search_Site")
            input: dialog.handler.inpt_Siteid
        }
        Field {
            label: qsTrId("txt_Search_Work_Order")
            input: dialog.handler.inpt_Woidorig
        }
        Field {
            label: qsTrId("txt_Search_Work_Order_Status")
            input: dialog.handler.inpt_Workorder_status_id
        }
        Field {
            label: qsTrId("txt_Search_Work_Order_Type")
            input: dialog.handler.inpt_Workorder_type_id
        }
        Range {
            label: qsTrId("txt_Search_Report_Date")
            from: dialog.handler.inpt_Reportdate
            to: dialog.handler.inpt_Reportdate_End
        }
        Range {
            label: qsTrId("txt_Search_Change_Date")
            from: dialog.handler.inpt_Changedate
            to: dialog.handler.inpt_Changedate_End
        }
        Range {
            label: qsTrId("txt_Search_Status_Date")
            from: dialog.handler.inpt_Statusdate
            to: dialog.handler.inpt_Statusdate_End
        }
        Range {
            label: qsTrId("txt_Search_Actual_Start")
            from: dialog.handler.inpt_Actualstart
            to: dialog.handler.inpt_Actualstart_End
        }
        Range {
            label: qsTrId("txt_Search_Actual_Finish")
            from: dialog.handler.inpt_Actualfinish
            to: dialog.handler.inpt_Actualfinish_End
        }
    }
    CheckField {
        control: dialog.handler.tgl_Srch_Mail_Ntfction
        text: qsTrId("txt_Search_Notifying")
        kind: CheckField.Switch
    }
    CheckField {
        control: dialog.handler.tgl_Canceled_Resolved
        text: qsTrId("txt_Search_Closed_Too")
        kind: CheckField.Switch
    }
}
