#include "ui/controls/button.h"

void Button::set_selected(bool selected) {
    if (assign(selected_, selected))
        emit selected_changed();
}

void Button::set_invalid(bool invalid) {
    if (assign(invalid_, invalid))
        emit invalid_changed();
}

void Button::click() {
    emit clicked();
    // A copy, since an action may replace itself.
    if (const auto action = action_)
        action();
}
