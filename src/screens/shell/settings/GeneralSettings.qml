import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Shell

// The general tab of the settings.
Scroller {
    id: tab

    required property GH_Configuracion settings

    follows: settings.first_wrong

    GridLayout {
        // Side by side only where each card keeps room for its lines, which a phone held sideways has not.
        columns: tab.width < 1.5 * Theme.dialog_width ? 1 : 2
        columnSpacing: Theme.gap + Theme.half_gap
        rowSpacing: columnSpacing

        SettingsCard {
            title: qsTrId("txt_Settings_User")

            SettingsFact {
                label: qsTrId("txt_Settings_Alias")
                control: tab.settings.if_User_Name
            }
            SettingsFact {
                label: qsTrId("txt_Settings_Role")
                control: tab.settings.if_Role
            }
            SettingsFact {
                label: qsTrId("txt_Settings_Account")
                control: tab.settings.if_UPN
            }
            SettingsFact {
                label: qsTrId("txt_Settings_Maximo_User")
                control: tab.settings.if_User_QOD
            }
            SettingsFact {
                label: qsTrId("txt_Settings_Language")
                control: tab.settings.if_Language
            }
        }
        SettingsCard {
            title: qsTrId("txt_Settings_Refresh")

            RefreshState {
                refresh: tab.settings.refresh
            }
            RowLayout {
                CheckField {
                    control: tab.settings.tgl_Automatic_Update
                    kind: CheckField.Round
                    text: qsTrId("txt_Settings_Automatic")
                }
                CheckField {
                    control: tab.settings.tgl_Manual_Update
                    kind: CheckField.Round
                    text: qsTrId("txt_Settings_Manual")
                }
            }
            RowLayout {
                spacing: Theme.margin

                Caption {
                    text: qsTrId("txt_Settings_Minutes")
                    Layout.fillWidth: true
                }
                InputField {
                    control: tab.settings.if_Automatic_Update_Minutes
                    inputMethodHints: Qt.ImhDigitsOnly
                    Layout.maximumWidth: 2 * Theme.touch
                    Accessible.name: qsTrId("txt_Settings_Minutes")
                }
            }
            Caption {
                visible: tab.settings.if_Automatic_Update_Minutes.invalid
                text: qsTrId("txt_Settings_Bad_Minutes")
                ink: Theme.accent
                Layout.fillWidth: true
            }
        }
        SettingsCard {
            title: qsTrId("txt_Settings_Profile")

            SettingsFact {
                label: qsTrId("txt_Settings_Last_Sync")
                control: tab.settings.if_Last_Synchronization
            }
            ActionButton {
                objectName: "Btn_Load_Configuration"
                text: qsTrId("txt_Settings_Reconfigure")
                symbol: "edit_location_alt"
                Layout.fillWidth: true
                onClicked: tab.settings.Btn_Load_Configuration()
            }
            ActionButton {
                objectName: "Btn_Cargar_Perfil"
                text: qsTrId("txt_Settings_Resynchronise")
                symbol: "sync"
                Layout.fillWidth: true
                onClicked: tab.settings.Btn_Cargar_Perfil()
            }
        }
        SettingsCard {
            title: qsTrId("txt_Settings_Help")

            SettingsFact {
                label: qsTrId("txt_Version")
                control: tab.settings.if_Num_Version
            }
            RowLayout {
                spacing: Theme.gap

                ActionButton {
                    objectName: "Btn_Info_Version"
                    text: qsTrId("txt_Release_Notes")
                    symbol: "new_releases"
                    Layout.fillWidth: true
                    onClicked: tab.settings.Btn_Info_Version_OnClick()
                }
                ActionButton {
                    objectName: "Btn_Logs"
                    text: qsTrId("txt_Settings_Logs")
                    symbol: "description"
                    Layout.fillWidth: true
                    onClicked: tab.settings.Btn_Logs_OnClcick()
                }
            }
            ActionButton {
                control: tab.settings.btn_Create_Incidence
                text: qsTrId("txt_Settings_Incident")
                symbol: "bug_report"
                Layout.fillWidth: true
                onClicked: tab.settings.Btn_Create_Incidence_OnClick()
            }
        }
    }
}
