#pragma once

#include "ui/controls/control.h"

#include <QStringList>

/// One choice among a few texts; `text()` is the chosen one. `index_changed` follows every change;
/// `chosen` only the user's.
class Dropdown : public Control {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")
    Q_PROPERTY(QStringList options READ options NOTIFY options_changed FINAL)
    Q_PROPERTY(int index READ index NOTIFY index_changed FINAL)
    Q_PROPERTY(bool invalid READ invalid NOTIFY invalid_changed FINAL)

public:
    using Control::Control;

    const QStringList& options() const { return options_; }
    void set_options(const QStringList& options, int index = 0);

    /// The position of the chosen option, or -1 for none.
    int index() const { return index_; }
    void set_index(int index);

    /// Frames the field in red.
    bool invalid() const { return invalid_; }
    void set_invalid(bool invalid);

    /// The user has picked an option.
    Q_INVOKABLE void choose(int index);

signals:
    void chosen(int index);
    void options_changed();
    void index_changed();
    void invalid_changed();

private:
    QStringList options_;
    int index_ = -1;
    bool invalid_ = false;
};
