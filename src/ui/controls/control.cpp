/*
 * Stores each property through `assign`, so that a setter given the value already held emits no
 * signal.
 */
#include "ui/controls/control.h"

Adoption::Adoption(QObject& owner, QObject& part, const char* name) {
    // The part remains a member: it is destroyed, and leaves the owner's child list, before the
    // owner's QObject base deletes its children.
    part.setParent(&owner);
    part.setObjectName(QString::fromLatin1(name));
}

void Control::set_text(const QString& text) {
    if (assign(text_, text))
        emit text_changed();
}

void Control::set_visible(bool visible) {
    if (assign(visible_, visible))
        emit visible_changed();
}

void Control::set_enabled(bool enabled) {
    if (assign(enabled_, enabled))
        emit enabled_changed();
}

void Control::set_colour(const QColor& colour) {
    // An invalid colour counts as transparent.
    if (assign(colour_, colour.isValid() ? colour : QColor(Qt::transparent)))
        emit colour_changed();
}

void Control::set_symbol(const QString& symbol) {
    if (assign(symbol_, symbol))
        emit symbol_changed();
}
