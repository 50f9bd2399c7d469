import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Shell

// The settings, with the menu beside them where there is room.
ScenePage {
    id: page

    required property GH_Configuracion handler

    header: SceneHeader {
        handler: page.handler.header
    }
    footer: ActionBar {
        ActionButton {
            objectName: "Btn_Volver"
            text: qsTrId("txt_Volver")
            symbol: "arrow_back"
            onClicked: page.handler.Btn_Volver_OnClick()
        }
        Spacer {}
        PrimaryButton {
            objectName: "btn_Save"
            visible: page.handler.btn_General_Settings.selected
            text: qsTrId("txt_Settings_Save")
            symbol: "check"
            onClicked: page.handler.Save_User_Config_OnClick()
        }
    }

    RowLayout {
        spacing: Theme.margin

        SideMenu {
            menu: page.handler.menu
            visible: !Theme.compact
        }
        ColumnLayout {
            spacing: Theme.gap + Theme.half_gap

            Tabs {
                Tab {
                    control: page.handler.btn_General_Settings
                    text: qsTrId("txt_General_Settings")
                    Layout.preferredWidth: Theme.dialog_width
                }
                Tab {
                    control: page.handler.btn_Locations
                    text: qsTrId("txt_Locations")
                    Layout.preferredWidth: Theme.dialog_width
                    onClicked: page.handler.Btn_Locations_OnClick()
                }
            }
            GeneralSettings {
                objectName: "pnl_General_Config"
                settings: page.handler
                visible: page.handler.btn_General_Settings.selected
            }
            RowList {
                control: page.handler.locations
                visible: page.handler.btn_Locations.selected
                empty_text: qsTrId("txt_Settings_No_Wind_Farms")
                empty_symbol: "air"
            }
        }
    }
}
