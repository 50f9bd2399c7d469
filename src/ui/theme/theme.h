#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// A value of the look: `Theme::name` in C++, `Theme.name` in QML.
#define THEME(Type, name, ...)                                                                                         \
    Q_PROPERTY(Type name MEMBER name CONSTANT FINAL)                                                                   \
    static inline const Type name{__VA_ARGS__};

/// Every colour and size of the application. A screen names none of its own.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    /// Whether the window is as narrow as a phone's.
    Q_PROPERTY(bool compact MEMBER compact_ NOTIFY compact_changed FINAL)
    Q_PROPERTY(bool animated MEMBER animated_ NOTIFY animated_changed FINAL)

public:
    THEME(QColor, ground, 0xF3, 0xF5, 0xF7)
    THEME(QColor, card, 0xFF, 0xFF, 0xFF)
    THEME(QColor, line, 0xDD, 0xE2, 0xE8)
    THEME(QColor, outline, 0xB4, 0xBD, 0xC8) // of what can be tapped
    THEME(QColor, ink, 0x1B, 0x1F, 0x24)
    THEME(QColor, second_ink, 0x52, 0x5C, 0x68)
    THEME(QColor, faint_ink, 0x7D, 0x86, 0x91) // of what is disabled: paler than the second ink, and still legible
    THEME(QColor, light_ink, 0xFF, 0xFF, 0xFF)
    THEME(QColor, band, 0x23, 0x2A, 0x33)
    THEME(QColor, accent, 0xD0, 0x00, 0x00)
    THEME(QColor, success, 0x1B, 0x7A, 0x34)
    THEME(QColor, warning, 0xA8, 0x52, 0x00)
    THEME(QColor, scrim, 0x1B, 0x1F, 0x24, 0x99)

    THEME(QColor, answer_green, 97, 195, 81)
    THEME(QColor, answer_red, 255, 0, 0)
    THEME(QColor, answer_blue, 0, 155, 219)
    THEME(QColor, answer_yellow, 255, 238, 0)
    THEME(QColor, answer_white, 225, 225, 225)

    THEME(QString, text_font, "Inter")
    THEME(QString, icon_font, "Material Icons")
    THEME(int, code_size, 14)
    THEME(int, text_size, 16)
    THEME(int, heading_size, 18)
    THEME(int, title_size, 20)
    THEME(int, small_icon, 20)
    THEME(int, icon_size, 24)
    THEME(int, large_icon, 48)

    THEME(int, half_gap, 4)
    THEME(int, gap, 8)
    THEME(int, margin, 16)
    THEME(int, wide_margin, 24)
    THEME(int, touch, 48)
    THEME(int, bar_height, 64)
    THEME(int, radius, 12)
    THEME(int, small_radius, 10)
    THEME(int, dialog_width, 520)
    THEME(int, wide_dialog_width, 880)
    THEME(int, compact_below, 720)
    THEME(double, disabled_opacity, 0.4)

    /// The ink that reads best on a fill.
    Q_INVOKABLE static QColor ink_on(const QColor& fill);

    /// A faint wash of a colour, as the ground of a mark in that colour.
    Q_INVOKABLE static QColor wash(const QColor& colour);

    /// The colour that a control asks for or, when it asks for none, the template's.
    Q_INVOKABLE static QColor colour_or(const QColor& asked, const QColor& fallback);

    /// A text of at most `lines` lines: those after are left out, and an ellipsis ends the last. Qt elides a line that
    /// wraps, but draws no ellipsis where the last line that fits ends in a line break.
    Q_INVOKABLE static QString within_lines(const QString& text, int lines, bool styled);

    static void load_fonts();

signals:
    void compact_changed();
    void animated_changed();

private:
    bool compact_ = false;
    bool animated_ = true;
};
