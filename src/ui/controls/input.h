#pragma once

#include "ui/controls/control.h"

/// A text to type. `text_changed` follows every change; `edited` and `committed` only the user's.
class Input : public Control {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY placeholder_changed FINAL)
    Q_PROPERTY(bool read_only READ read_only NOTIFY read_only_changed FINAL)
    Q_PROPERTY(bool invalid READ invalid NOTIFY invalid_changed FINAL)

public:
    using Control::Control;

    /// Another text replaces an edit under way, which is then not committed.
    void set_text(const QString& text) override;

    const QString& placeholder() const { return placeholder_; }
    void set_placeholder(const QString& placeholder);

    bool read_only() const { return read_only_; }
    void set_read_only(bool read_only);

    /// Frames the field in red.
    bool invalid() const { return invalid_; }
    void set_invalid(bool invalid);

    /// The user has changed the text.
    Q_INVOKABLE void edit(const QString& text);

    /// The user has left the field. Each edit is committed once.
    Q_INVOKABLE void commit();

signals:
    void edited(const QString& text);
    void committed(const QString& text);
    void placeholder_changed();
    void read_only_changed();
    void invalid_changed();

private:
    QString placeholder_;
    bool read_only_ = false;
    bool invalid_ = false;
    bool uncommitted_ = false;
};
