import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// A column that its control shows and hides as a whole.
ColumnLayout {
    property Control control

    objectName: control?.objectName ?? ""
    visible: control?.visible ?? true
    enabled: control?.enabled ?? true
    spacing: Theme.gap
    Layout.fillHeight: false
}
