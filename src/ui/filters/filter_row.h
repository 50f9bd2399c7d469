#pragma once

#include "ui/calendar/ih_inputdate.h"
#include "ui/scenes/handler.h"

#include <optional>
#include <vector>

/// An option of a filter's field: what the selection holds, and what the user reads.
struct Filter_Option {
    QString code;
    QString text;
};

/// One line of a filter panel: a title, a control, and a clear button that is red while the
/// control holds something.
class Filter_Row : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Added to a Filter_Panel")
    Q_PROPERTY(Kind kind MEMBER kind_ CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title_ CONSTANT FINAL)
    Q_PROPERTY(QString prompt READ prompt NOTIFY prompt_changed FINAL)

public:
    enum Kind { Typed, Date, Choice };
    Q_ENUM(Kind)

    /// Asked each time the options are shown.
    using Options = std::function<std::vector<Filter_Option>()>;

    /// The row's control takes the name. A choice without options leaves its button to the caller.
    Filter_Row(Kind kind, const QString& name, QString title, Options options = {});

    CONTROL(IH_InputDate, IF_Value, IH_InputDate::date_only)
    CONTROL(Button, btn_Value)
    CONTROL(Button, btn_Trash)

    /// Nothing when what is typed for a date is none; the field is then marked.
    std::optional<Filter_Option> take_value();
    void show_value(const Filter_Option& value);

    const QString& title() const { return title_; }

    /// What an empty choice reads; "any" unless the screen asks for something else, as a form does.
    const QString& prompt() const { return prompt_; }
    void set_prompt(const QString& prompt);

signals:
    void prompt_changed();

private:
    Control& control();
    void open_options();

    Kind kind_;
    QString title_;
    QString prompt_;
    Options options_;
    QString code_;
};
