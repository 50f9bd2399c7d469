import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// Each shared button, able to act and not.
ScenePage {
    required property var handler

    GridLayout {
        columns: 2
        columnSpacing: Theme.gap
        Layout.fillHeight: false

        ActionButton { objectName: "on action"; text: "Documentos"; symbol: "menu_book" }
        ActionButton { objectName: "off action"; text: "Documentos"; symbol: "menu_book"; enabled: false }
        ActionButton { objectName: "on selected"; text: "Alto del Viento"; selected: true }
        ActionButton { objectName: "off selected"; text: "Alto del Viento"; selected: true; enabled: false }
        PrimaryButton { objectName: "on primary"; text: "Aceptar" }
        PrimaryButton { objectName: "off primary"; text: "Aceptar"; enabled: false }
        DialogButton { objectName: "on dialog"; text: "Cancelar" }
        DialogButton { objectName: "off dialog"; text: "Cancelar"; enabled: false }
        IconButton { objectName: "on icon"; symbol: "home" }
        IconButton { objectName: "off icon"; symbol: "home"; enabled: false }
        Tab { objectName: "on tab"; text: "En curso" }
        Tab { objectName: "off tab"; text: "En curso"; enabled: false }
        Tab { objectName: "on open tab"; text: "Plantillas"; selected: true }
        Tab { objectName: "off open tab"; text: "Plantillas"; selected: true; enabled: false }
    }
}
