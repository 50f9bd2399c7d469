import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Sync

// The files of one module.
ColumnLayout {
    id: panel

    required property GH_Item_Scroll handler

    signal back_clicked

    spacing: Theme.gap

    RowLayout {
        spacing: Theme.margin - Theme.half_gap
        Layout.fillHeight: false

        ActionButton {
            objectName: "btn_Volver"
            text: qsTrId("txt_Volver")
            symbol: "arrow_back"
            collapsible: true
            onClicked: panel.back_clicked()
        }
        ModuleProgress {
            handler: panel.handler.progress
        }
    }
    GridLayout {
        columns: Theme.compact ? 1 : 2
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap
        Layout.fillHeight: false

        InputField {
            control: panel.handler.if_Nombre_Archivo
            symbol: "search"
            clearable: true
        }
        RowLayout {
            spacing: Theme.gap
            Layout.fillWidth: Theme.compact

            DropdownField {
                control: panel.handler.dd_Estado
                Layout.preferredWidth: 4.5 * Theme.touch
            }
            ActionButton {
                control: panel.handler.btn_Descargar
                text: qsTrId("txt_Select_All_Download")
                symbol: "done_all"
                collapsible: true
                onClicked: panel.handler.Add_Remove_All_Files_To_List()
            }
            // Its place is kept in a list whose files cannot be removed, so that "Marcar todo" stands in the same place
            // in every list and this one never where a harmless button stands in another.
            Item {
                implicitWidth: remove_all.implicitWidth
                implicitHeight: remove_all.implicitHeight
                Layout.minimumWidth: remove_all.Layout.minimumWidth

                ActionButton {
                    id: remove_all

                    control: panel.handler.btn_Borrar
                    text: qsTrId("txt_Select_All_Remove")
                    symbol: "delete_sweep"
                    collapsible: true
                    anchors.fill: parent
                    onClicked: panel.handler.Add_Remove_All_Files_To_List_Removed()
                }
            }
        }
    }
    RowList {
        control: panel.handler.slh
        empty_symbol: "folder_open"
    }
    RowLayout {
        spacing: Theme.gap
        Layout.alignment: Qt.AlignRight
        Layout.fillWidth: Theme.compact
        Layout.fillHeight: false
        Layout.topMargin: Theme.gap

        DialogButton {
            control: panel.handler.btn_Borrar_Seleccion
            symbol: Theme.compact ? "" : "delete_outline"
            onClicked: panel.handler.onClick_Remove()
        }
        DialogButton {
            control: panel.handler.btn_Descargar_Seleccion
            symbol: "download"
            primary: true
            onClicked: panel.handler.onClick_Download()
        }
    }
}
