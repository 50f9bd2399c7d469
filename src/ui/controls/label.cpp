/*
 * Replaces the plain text and its styled form together, so that neither outlives the other from an
 * earlier call.
 */
#include "ui/controls/label.h"

#include "ui/theme/markup.h"

void Label::set_text(const QString& text) {
    set_styled({});
    Control::set_text(text);
}

void Label::set_markup(const QString& markup) {
    set_styled(Markup::to_styled(markup));
    Control::set_text(Markup::to_plain(markup));
}

void Label::set_styled(const QString& styled) {
    if (assign(styled_, styled))
        emit styled_changed();
}
