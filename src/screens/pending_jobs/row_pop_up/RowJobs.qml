import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.PendingJobs

// The pending jobs of a row, or those of its turbine that can be linked to it, with filters over them.
DialogFrame {
    id: dialog

    required property GH_Pending_Job_Pop_Up handler

    title_control: handler.txt_Title
    symbol: "build"
    closable: true
    tall: true
    preferred_width: Theme.wide_dialog_width
    spacing: Theme.gap
    onClose_clicked: handler.Btn_Cerrar_OnClick()

    GridLayout {
        id: filters

        // Columns of one width, whatever their fields hold. The search and the date take two on a tablet.
        readonly property real cell: (width - (columns - 1) * columnSpacing) / columns
        readonly property int wide: Theme.compact ? 1 : 2

        columns: Theme.compact ? 2 : 4
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap
        Layout.fillWidth: true

        FormField {
            label: qsTrId("txt_Status")
            Layout.preferredWidth: filters.cell
            Layout.fillWidth: true

            DropdownField { control: dialog.handler.DD_Pending_State }
        }
        FormField {
            label: qsTrId("txt_Pending_Num")
            Layout.preferredWidth: filters.cell
            Layout.fillWidth: true

            InputField {
                control: dialog.handler.IF_TicketID
                inputMethodHints: Qt.ImhDigitsOnly
            }
        }
        FormField {
            label: qsTrId("txt_Hours")
            Layout.preferredWidth: filters.cell
            Layout.fillWidth: true

            InputField {
                control: dialog.handler.IF_Duration_Hour
                inputMethodHints: Qt.ImhDigitsOnly
            }
        }
        FormField {
            label: qsTrId("txt_Minutes")
            Layout.preferredWidth: filters.cell
            Layout.fillWidth: true

            InputField {
                control: dialog.handler.IF_Duration_Min
                inputMethodHints: Qt.ImhDigitsOnly
            }
        }
        FormField {
            readonly property int span: filters.wide

            label: qsTrId("txt_Description")
            Layout.preferredWidth: span * filters.cell + (span - 1) * filters.columnSpacing
            Layout.fillWidth: true
            Layout.columnSpan: span

            InputField {
                control: dialog.handler.IF_Description
                symbol: "search"
            }
        }
        FormField {
            readonly property int span: filters.wide

            label: qsTrId("txt_Row_Jobs_Date")
            Layout.preferredWidth: span * filters.cell + (span - 1) * filters.columnSpacing
            Layout.fillWidth: true
            Layout.columnSpan: span

            RowLayout {
                spacing: Theme.gap
                Layout.fillWidth: true

                InputField {
                    control: dialog.handler.IF_Start_Date
                    Layout.fillWidth: true
                }
                IconButton {
                    control: dialog.handler.btn_Date
                    symbol: "event"
                    Accessible.name: qsTrId("txt_Row_Jobs_Date")
                    onClicked: dialog.handler.btn_Date_OnClcik()
                }
            }
        }
    }
    RowList {
        control: dialog.handler.slh
        empty_text: qsTrId("txt_Row_Jobs_None")
        Layout.fillWidth: true
        Layout.fillHeight: true
    }

    buttons: DialogButton {
        control: dialog.handler.btn_New_Pending_Job
        text: qsTrId("txt_Editor_New_Job")
        symbol: "add"
        primary: true
        onClicked: dialog.handler.Btn_Create_Empty_Pending_Job()
    }
}
