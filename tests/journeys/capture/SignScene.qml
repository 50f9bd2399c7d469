import QtQuick
import QtQuick.Layouts
import Torvale.Ui

ScenePage {
    id: page

    required property var handler

    header: TopBar {
        Logo {}
    }
    footer: ActionBar {
        ActionButton {
            objectName: "btn_Erase"
            text: "Borrar"
            symbol: "delete"
            onClicked: page.handler.pad.borrar_Trazos()
        }
        Spacer {}
    }

    Scroller {
        SignaturePad {
            control: page.handler.pad
        }
        Item {
            implicitHeight: 2000
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: page.handler.camera.pnl_Snapshot.visible

        SnapshotPanel {
            handler: page.handler.camera
        }
    }
}
