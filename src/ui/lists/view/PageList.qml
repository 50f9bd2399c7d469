import QtQuick
import QtQuick.Layouts
import Torvale.Ui

// The list that ends a `ScenePage`. It reaches into the page's margins, so that its cards scroll under the footer.
RowList {
    padding: Theme.gap
    Layout.leftMargin: -padding
    Layout.rightMargin: -padding
    Layout.bottomMargin: -Theme.margin
}
