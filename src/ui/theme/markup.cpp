/*
 * Turns text with bold and colour tags into plain text or Qt's styled text. Both ways share one
 * tag pattern, and a literal bracket is turned into '<' only once the tags are recognised. A
 * `Line_Styler` carries open tags onward, so one object must take the lines of a text in order.
 */
#include "ui/theme/markup.h"

#include "ui/theme/theme.h"

#include <QRegularExpression>

namespace {

using Markup::literal_bracket;

const QRegularExpression& tag_pattern() {
    static const QRegularExpression pattern(R"(<b>|<color=(#?\w+)>|</b>|</color>)");
    return pattern;
}

/// The pure colours are too light to read on white, so the theme's stand in for them.
QColor ink_named(const QString& name) {
    const QColor asked(name);
    // Compared by value, so "#ff0000" is replaced just as "red" is.
    if (asked == QColor("red"))
        return Theme::accent;
    if (asked == QColor("green"))
        return Theme::success;
    return asked == QColor("orange") ? Theme::warning : asked;
}

QString escaped(QString text) {
    // The bracket is restored before escaping, so it ends as `&lt;` and cannot open a tag.
    return text.replace(literal_bracket, '<').toHtmlEscaped().replace("  ", " &nbsp;");
}

/// Converts line after line, reopening on each the tags that the one before left open.
class Line_Styler {
public:
    // "<b>a" and then "b</b>" give "<b>a</b>" and "<b>b</b>", so each line can stand alone.
    QString style(const QString& line) {
        QString styled = open_.join(QString());
        qsizetype done = 0;
        for (const QRegularExpressionMatch& tag : tag_pattern().globalMatch(line)) {
            styled += escaped(line.mid(done, tag.capturedStart() - done)) + convert(tag);
            done = tag.capturedEnd();
        }
        styled += escaped(line.mid(done));
        for (auto tag = open_.crbegin(); tag != open_.crend(); ++tag)
            styled += closing(*tag);
        return styled;
    }

private:
    static QString closing(const QString& tag) { return tag == "<b>" ? "</b>" : "</font>"; }

    QString convert(const QRegularExpressionMatch& tag) {
        // A closing tag closes whatever was opened last, which keeps the result nested; with
        // nothing open it is dropped.
        if (tag.capturedView().startsWith(u"</"))
            return open_.isEmpty() ? QString() : closing(open_.takeLast());
        const QString colour = tag.captured(1);
        open_ << (colour.isEmpty() ? "<b>" : "<font color=\"" + ink_named(colour).name() + "\">");
        return open_.last();
    }

    QStringList open_;
};

} // namespace

QString Markup::to_plain(const QString& markup) {
    return QString(markup).remove(tag_pattern()).replace(literal_bracket, '<');
}

QString Markup::to_styled(const QString& markup) {
    return to_styled_lines(markup).join("<br>");
}

QStringList Markup::to_styled_lines(const QString& markup) {
    QStringList lines = QString(markup).remove('\r').split('\n');
    Line_Styler styler;
    for (QString& line : lines)
        line = styler.style(line);
    return lines;
}
