/*
 * Opens a picker's pop-up and destroys it again; showing hides first, so a picker holds one window
 * at most.
 */
#include "screens/assets/pickers/picker_window.h"

#include "ui/dialogs/pop_up_handler.h"

void Picker::show(const QString& path) {
    hide();
    window_ = qobject_cast<Picker_Window*>(Pop_Up_Handler::Instantiate_PopUp(path));
    window_->picker = this;
    Pop_Up_Handler::Positionate_PopUp(window_);
}

void Picker::hide() {
    // `window_` is emptied before `Destroy`, so a second `hide` finds nothing to do.
    if (const QPointer window = std::exchange(window_, nullptr))
        window->Destroy();
}
