#pragma once

#include "ui/controls/control.h"

/// A control whose text is plain, or the application's markup.
class Styled_Control : public Control {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")
    Q_PROPERTY(QString styled READ styled NOTIFY styled_changed FINAL)

public:
    using Control::Control;

    /// Shows the text as it stands, whatever tags it seems to hold.
    void set_text(const QString& text) override;

    /// Shows a text with colour and bold tags (see `Markup`); `text()` then reads without them.
    void set_markup(const QString& markup);

    /// The markup in the form that Qt draws; empty while the text is plain.
    const QString& styled() const { return styled_; }

signals:
    void styled_changed();

private:
    void set_styled(const QString& styled);

    QString styled_;
};
