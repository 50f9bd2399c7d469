import QtQuick
import QtQuick.Layouts

// Takes up the free width of a row.
Item {
    Layout.fillWidth: true
}
