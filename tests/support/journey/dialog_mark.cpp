/*
 * Reads the title's symbol from the newest pop-up, or gives an empty string without a
 * Pop_Up_Handler there.
 */
#include "support/journey/dialog_mark.h"

#include "ui/dialogs/pop_up_handler.h"
#include "ui/scenes/stage.h"

QString top_dialog_mark() {
    const auto pop_ups = Stage::Instance().pop_ups();
    const auto* dialog = pop_ups.empty() ? nullptr : qobject_cast<const Pop_Up_Handler*>(pop_ups.back());
    return dialog ? dialog->title.symbol() : QString();
}
