import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// Buttons squeezed: by a long text beside them, and by a row too narrow for both.
ScenePage {
    required property var handler

    RowLayout {
        spacing: Theme.gap
        Layout.maximumWidth: 340
        Layout.fillHeight: false

        BodyText {
            text: "Esperando conexión a Internet desde las diez de la mañana del martes"
            Layout.fillWidth: true
        }
        ActionButton { objectName: "refresh"; text: "Actualizar"; symbol: "update"; Layout.maximumWidth: 100 }
    }
    RowLayout {
        spacing: Theme.gap
        Layout.fillHeight: false

        ActionButton { objectName: "new job"; text: "Nuevo trabajo"; Layout.maximumWidth: 136 }
        ActionButton { objectName: "jobs"; text: "Ver trabajos (0)"; Layout.maximumWidth: 136 }
    }
}
