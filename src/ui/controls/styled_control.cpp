/*
 * Derives two texts from one markup, styled for drawing and plain for `text()`.
 */
#include "ui/controls/styled_control.h"

#include "ui/theme/markup.h"

void Styled_Control::set_text(const QString& text) {
    // Otherwise the styled form of an earlier markup would remain.
    set_styled({});
    Control::set_text(text);
}

void Styled_Control::set_markup(const QString& markup) {
    set_styled(Markup::to_styled(markup));
    Control::set_text(Markup::to_plain(markup));
}

void Styled_Control::set_styled(const QString& styled) {
    if (assign(styled_, styled))
        emit styled_changed();
}
