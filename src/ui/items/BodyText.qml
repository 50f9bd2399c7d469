import QtQuick
import Torvale.Ui

// A text that wraps. It follows a control, or is given its `text` by the template. Where it has no room, for a
// `maximumLineCount` or a height, it ends in an ellipsis, markup or not.
Text {
    property Control control
    property color ink: Theme.ink
    readonly property string styled: (control as Styled_Control)?.styled ?? ""

    objectName: control?.objectName ?? ""
    visible: control?.visible ?? true
    text: Theme.within_lines(styled || (control?.text ?? ""), maximumLineCount, styled !== "")
    textFormat: styled ? Text.StyledText : Text.PlainText
    color: control ? Theme.colour_or(control.colour, ink) : ink
    font.family: Theme.text_font
    font.pixelSize: Theme.text_size
    wrapMode: Text.Wrap
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: styled ? control.text : text
}
