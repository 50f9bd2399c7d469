import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.PendingJobs

// Every field of the job, in two columns where there is room. Its screen shows the refusal of a save above it, where
// it stays in view while the form scrolls to the field that the refusal names.
ColumnLayout {
    id: panel

    required property IH_General_Data_Pending handler

    spacing: Theme.margin

    Heading {
        control: panel.handler.txt_Add_Pending_Title
        Layout.fillWidth: true
    }
    Notice {
        control: panel.handler.pnl_Advice
        text: qsTrId("txt_Pending_Write_Queued")
        symbol: "schedule_send"
    }
    Notice {
        control: panel.handler.pnl_Conflict_Advice
        text: qsTrId("txt_Pending_Write_Refused")
        detail: panel.handler.IF_Conflict.text
        symbol: "sync_problem"
        tone: Theme.accent
    }
    GridLayout {
        columns: Theme.compact ? 1 : 2
        columnSpacing: Theme.wide_margin
        rowSpacing: Theme.margin
        Layout.fillWidth: true

        Section {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredWidth: Theme.compact ? -1 : Theme.dialog_width

            RowLayout {
                spacing: Theme.gap

                Labelled {
                    label: qsTrId("txt_Original_OT")
                    Layout.preferredWidth: 1

                    InputField {
                        control: panel.handler.IF_Origrecordid
                        Layout.fillWidth: true
                    }
                }
                Labelled {
                    label: qsTrId("txt_Current_OT")
                    Layout.preferredWidth: 1

                    InputField {
                        control: panel.handler.IF_Otactual
                        Layout.fillWidth: true
                    }
                }
            }
            Labelled {
                label: qsTrId("txt_Location_Desc")

                InputField {
                    control: panel.handler.IF_Location
                    symbol: "wind_power"
                    Layout.fillWidth: true
                }
                InputField {
                    control: panel.handler.IF_Locations2
                    visible: control.text !== ""
                    Layout.fillWidth: true
                }
            }
            Labelled {
                label: qsTrId("txt_Status")

                RowLayout {
                    spacing: Theme.gap

                    InputField {
                        control: panel.handler.IF_Status
                        Layout.fillWidth: true
                    }
                    ActionButton {
                        control: panel.handler.btn_Avanzar_Status
                        text: qsTrId("txt_Change_Status")
                        symbol: "swap_horiz"
                        collapsible: true
                        onClicked: panel.handler.Btn_Avanzar_Status()
                    }
                }
            }
            Labelled {
                label: qsTrId("txt_Description")

                InputField {
                    control: panel.handler.IF_Description
                    Layout.fillWidth: true
                }
            }
            Labelled {
                label: qsTrId("txt_Details")

                InputArea {
                    control: panel.handler.IF_Details
                    minimum_height: 2 * Theme.touch
                }
            }
            Labelled {
                label: qsTrId("txt_Clasification")

                RowLayout {
                    spacing: Theme.gap

                    InputField {
                        control: panel.handler.IF_Clasification
                        Layout.fillWidth: true
                    }
                    IconButton {
                        control: panel.handler.btn_Clean_Clasification
                        symbol: "backspace"
                        Accessible.name: qsTrId("txt_Clean")
                        onClicked: panel.handler.Btn_Clean_Clasification()
                    }
                    IconButton {
                        control: panel.handler.btn_Search_Clasification
                        symbol: "account_tree"
                        Accessible.name: qsTrId("txt_Clasification")
                        onClicked: panel.handler.Btn_Search_Clasification()
                    }
                }
            }
            Labelled {
                label: qsTrId("txt_Search_Jobplan")

                RowLayout {
                    spacing: Theme.gap

                    InputField {
                        control: panel.handler.IF_Jobplan
                        Layout.fillWidth: true
                    }
                    IconButton {
                        control: panel.handler.btn_Clean_Jobplan
                        symbol: "backspace"
                        Accessible.name: qsTrId("txt_Clean")
                        onClicked: panel.handler.Btn_Clean_Jobplan()
                    }
                    IconButton {
                        control: panel.handler.btn_Search_Jobplan
                        symbol: "search"
                        Accessible.name: qsTrId("txt_Search_Jobplan")
                        onClicked: panel.handler.Btn_Search_Jobplan()
                    }
                }
            }
        }
        Section {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredWidth: Theme.compact ? -1 : Theme.dialog_width

            Labelled {
                label: qsTrId("txt_Priority")

                DropdownField {
                    control: panel.handler.dd_Reportedpriority
                    Layout.fillWidth: true
                }
            }
            Labelled {
                label: qsTrId("txt_Duration")

                RowLayout {
                    spacing: Theme.gap

                    InputField {
                        control: panel.handler.IF_Duration_H
                        placeholderText: qsTrId("txt_Hours")
                        inputMethodHints: Qt.ImhDigitsOnly
                        Layout.fillWidth: true
                        onActiveFocusChanged: if (activeFocus)
                            panel.handler.on_Duration_H_Click()
                    }
                    Caption {
                        text: qsTrId("txt_Hours_Unit")
                    }
                    InputField {
                        control: panel.handler.IF_Duration_Min
                        placeholderText: qsTrId("txt_Minutes")
                        inputMethodHints: Qt.ImhDigitsOnly
                        Layout.fillWidth: true
                        onActiveFocusChanged: if (activeFocus)
                            panel.handler.on_Duration_Min_Click()
                    }
                    Caption {
                        text: qsTrId("txt_Minutes_Unit")
                    }
                }
            }
            Labelled {
                label: qsTrId("txt_Target_Date")

                RowLayout {
                    spacing: Theme.gap

                    InputField {
                        control: panel.handler.IF_Target_Date
                        Layout.fillWidth: true
                    }
                    IconButton {
                        control: panel.handler.btn_Date_Start
                        symbol: "event"
                        Accessible.name: qsTrId("txt_Target_Date")
                        onClicked: panel.handler.Btn_Open_Calendar()
                    }
                }
            }
            CheckField {
                control: panel.handler.tgl_Notificar
                kind: CheckField.Switch
                text: qsTrId("txt_Notify_By_Mail")
                Layout.fillWidth: true
            }
            Labelled {
                label: qsTrId("txt_Generic_Location")

                DropdownField {
                    control: panel.handler.dd_Genericloc
                    Layout.fillWidth: true
                }
            }
            Labelled {
                label: qsTrId("txt_Supervisor")

                DropdownField {
                    control: panel.handler.dd_Supervisor
                    Layout.fillWidth: true
                }
            }
            Labelled {
                visible: panel.handler.txt_unavailability.visible
                label: qsTrId("txt_Unavailability")

                DropdownField {
                    control: panel.handler.dd_Unavailability
                    Layout.fillWidth: true
                }
            }
            Labelled {
                label: qsTrId("txt_Materials")

                DropdownField {
                    control: panel.handler.dd_Reqmat
                    Layout.fillWidth: true
                }
            }
            Section {
                control: panel.handler.pnl_Materials
                Layout.fillWidth: true

                RowList {
                    control: panel.handler.slh_Materials
                    fits_rows: true
                    spacing: Theme.half_gap
                    empty_text: qsTrId("txt_No_Materials")
                    empty_symbol: "inventory_2"
                    Layout.fillWidth: true
                }
                ActionButton {
                    control: panel.handler.btn_Add_Material
                    text: qsTrId("txt_Add_Material")
                    symbol: "add"
                    Layout.fillWidth: true
                    onClicked: panel.handler.Btn_Add_Material()
                }
            }
        }
    }

    // A field under its name.
    component Labelled: FormField {
        Layout.fillWidth: true
    }
    // Says where the job's write is, and why Maximo refused it.
    component Notice: Card {
        id: notice

        property string text
        property string detail
        property alias symbol: mark.symbol
        property color tone: Theme.warning

        fill: tone
        padding: Theme.gap
        Layout.fillWidth: true

        RowLayout {
            width: parent.width
            spacing: Theme.gap

            Icon {
                id: mark

                ink: Theme.ink_on(notice.fill)
            }
            BodyText {
                text: notice.detail === "" ? notice.text : notice.text + "\n" + notice.detail
                ink: Theme.ink_on(notice.fill)
                Layout.fillWidth: true
            }
        }
    }
}
