/*
 * Keeps the options, the index and the text in step, and reports a user's choice separately.
 */
#include "ui/controls/dropdown.h"

void Dropdown::set_options(const QStringList& options, int index) {
    if (assign(options_, options))
        emit options_changed();
    set_index(index);
}

void Dropdown::set_index(int index) {
    // With three options, index 3 is stored as -1, and the text becomes empty.
    const bool moved = assign(index_, index >= 0 && index < options_.size() ? index : -1);
    // Set before the signal, whose receivers may read it.
    set_text(options_.value(index_));
    if (moved)
        emit index_changed();
}

void Dropdown::choose(int index) {
    if (index == index_)
        return;
    set_index(index);
    emit chosen(index_);
}

void Dropdown::set_invalid(bool invalid) {
    if (assign(invalid_, invalid))
        emit invalid_changed();
}
