import QtQuick
import Torvale.Ui

// One of a picker's search fields.
InputField {
    symbol: "search"
    clearable: true
    Accessible.name: placeholderText
}
