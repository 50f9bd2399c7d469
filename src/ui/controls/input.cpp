#include "ui/controls/input.h"

void Input::set_text(const QString& text) {
    if (text != this->text())
        uncommitted_ = false;
    Control::set_text(text);
}

void Input::set_placeholder(const QString& placeholder) {
    if (assign(placeholder_, placeholder))
        emit placeholder_changed();
}

void Input::set_read_only(bool read_only) {
    if (assign(read_only_, read_only))
        emit read_only_changed();
}

void Input::set_invalid(bool invalid) {
    if (assign(invalid_, invalid))
        emit invalid_changed();
}

void Input::edit(const QString& text) {
    if (text == this->text())
        return;
    Control::set_text(text);
    emit edited(text);
    // Set last, so that a handler which tidies the text as it is typed does not cancel the edit.
    uncommitted_ = true;
}

void Input::commit() {
    if (std::exchange(uncommitted_, false))
        emit committed(QString(text()));
}
