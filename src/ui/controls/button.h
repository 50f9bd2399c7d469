#pragma once

#include "ui/controls/styled_control.h"

#include <functional>

/// Something to tap. The template calls the handler in `onClicked`; where the action is only known
/// at run time, the handler sets it with `on_click`.
class Button : public Styled_Control {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")
    Q_PROPERTY(bool selected READ selected NOTIFY selected_changed FINAL)
    Q_PROPERTY(bool invalid READ invalid NOTIFY invalid_changed FINAL)

public:
    using Styled_Control::Styled_Control;

    /// Marks the open tab, the filter in force or the chosen answer.
    bool selected() const { return selected_; }
    void set_selected(bool selected);

    /// Frames the button in red: what it chooses is still required.
    bool invalid() const { return invalid_; }
    void set_invalid(bool invalid);

    /// Replaces the action; an empty one removes it.
    void on_click(std::function<void()> action) { action_ = std::move(action); }

    Q_INVOKABLE void click();

signals:
    void clicked();
    void selected_changed();
    void invalid_changed();

private:
    std::function<void()> action_;
    bool selected_ = false;
    bool invalid_ = false;
};
