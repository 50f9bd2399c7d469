/*
 * Works out colours from other colours, shortens text by its line breaks and installs the
 * application's font.
 */
#include "ui/theme/theme.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>

#include <cmath>

namespace {

double luminance(const QColor& colour) {
    // Approximates the sRGB curve, so black comes to 0 and white to 1.
    const auto linear = [](double channel) { return std::pow(channel, 2.2); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

} // namespace

QColor Theme::ink_on(const QColor& fill) {
    // A fill that is half transparent or more gets the dark ink whatever its colour. The accent
    // comes to about 0.14 and gets the light one.
    return fill.alpha() > 127 && luminance(fill) < 0.22 ? light_ink : ink;
}

QColor Theme::wash(const QColor& colour) {
    return {colour.red(), colour.green(), colour.blue(), 26};
}

QColor Theme::colour_or(const QColor& asked, const QColor& fallback) {
    return asked.isValid() && asked.alpha() > 0 ? asked : fallback;
}

QString Theme::within_lines(const QString& text, int lines, bool styled) {
    const QString line_break = styled ? "<br>" : "\n";
    qsizetype from = 0;
    // Skips the breaks that may stay: with 2 lines, "a\nb\nc" is cut at its second break and gives
    // "a\nb…".
    for (int line = 1; line < lines; ++line) {
        const qsizetype end = text.indexOf(line_break, from);
        if (end < 0)
            return text;
        from = end + line_break.size();
    }
    const qsizetype cut = text.indexOf(line_break, from);
    return cut < 0 ? text : text.first(cut) + u'…';
}

void Theme::load_fonts() {
    // Once the font is set, further calls do nothing.
    if (QGuiApplication::font().family() == text_font)
        return;
    for (QDirIterator files(":/fonts"); files.hasNext();)
        QFontDatabase::addApplicationFont(files.next());

    QFont font(text_font);
    font.setPixelSize(text_size);
    QGuiApplication::setFont(font);
}
