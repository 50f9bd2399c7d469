import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Shell

// The bar and the breadcrumb at the top of a `ScenePage`.
ColumnLayout {
    id: header

    required property GH_Ruta handler

    spacing: 0
    // The breadcrumb's own height is margin enough for what follows.
    Layout.bottomMargin: -Theme.margin

    TopBar {
        Logo {}
        BodyText {
            id: context

            control: header.handler.txt_Checklist_Deployment_Machine
            visible: control.visible && !Theme.compact
            ink: Theme.second_ink
            maximumLineCount: 2
            elide: Text.ElideRight
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
        }
        Spacer {
            visible: !context.visible
        }
        BodyText {
            control: header.handler.Nombre_de_Usuario
            visible: !Theme.compact
            ink: Theme.second_ink
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            Layout.fillWidth: true
            // A layout places it on whole pixels, and a width between them would cut its last letters.
            Layout.maximumWidth: Math.ceil(implicitWidth)
            Layout.minimumWidth: Math.min(implicitWidth, Theme.touch * 2)
        }
        Row {
            spacing: Theme.compact ? 0 : Theme.gap

            IconButton {
                control: header.handler.img_Alert_In_Progress
                text: qsTrId("txt_Header_In_Progress")
                symbol: "warning"
                ink: Theme.warning
                onClicked: header.handler.Btn_InProgress_OC_OnClick()
            }
            Icon {
                width: Theme.touch
                height: Theme.touch
                control: header.handler.img_Conexion
            }
            IconButton {
                control: header.handler.img_Cloud_Warning
                text: qsTrId("txt_Menu_Transfers")
                onClicked: header.handler.btn_OnClick_Cloud()
            }
            IconButton {
                control: header.handler.btn_Return
                text: qsTrId("txt_Menu_Home")
                symbol: "home"
                onClicked: header.handler.Btn_Return_OnClick()
            }
            IconButton {
                control: header.handler.btn_Exit
                text: qsTrId("txt_Header_Exit")
                symbol: "logout"
                onClicked: header.handler.Close()
            }
        }
    }
    RowLayout {
        // With a crumb's own padding these are the page's margins.
        Layout.leftMargin: Theme.gap
        Layout.rightMargin: Theme.gap

        Breadcrumb {
            crumbs: header.handler.path.crumbs
            onTapped: index => header.handler.path.Crumb_OnClick(index)
        }
        Caption {
            control: header.handler.txt_Download_Alert
            visible: control.visible && (!Theme.compact || header.handler.path.crumbs.length === 1)
            Layout.rightMargin: Theme.gap
        }
    }
    // A phone's bar has no room for the context.
    Caption {
        control: context.control
        visible: control.visible && Theme.compact
        maximumLineCount: 1
        elide: Text.ElideRight
        Layout.fillWidth: true
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        Layout.topMargin: -Theme.gap - Theme.half_gap
        Layout.bottomMargin: Theme.gap + Theme.half_gap
    }
}
