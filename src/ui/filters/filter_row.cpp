/*
 * Gives one interface to three kinds of control, so that the panel can show and take a value
 * without knowing which it has. Typed and date rows are read from their text, while a choice also
 * keeps the code behind the text it shows.
 */
#include "ui/filters/filter_row.h"

#include "core/date_time.h"
#include "core/owned.h"
#include "core/rows/generic_rows.h"
#include "ui/filters/filter_option_pop_up.h"

Filter_Row::Filter_Row(Kind kind, const QString& name, QString title, Options options)
    : kind_(kind), title_(std::move(title)), options_(std::move(options)) {
    setObjectName("pnl_" + name);
    control().setObjectName(name);
    // Runs for typing and for `show_value` alike, so new text also lifts the mark left by a
    // refused date.
    connect(&control(), &Control::text_changed, this, [this] {
        btn_Trash.set_selected(!control().text().isEmpty());
        IF_Value.set_invalid(false);
    });
    connect(&btn_Trash, &Button::clicked, this, [this] { show_value({}); });
    if (options_)
        btn_Value.on_click([this] { open_options(); });
}

void Filter_Row::set_prompt(const QString& prompt) {
    if (prompt_ != prompt) {
        prompt_ = prompt;
        emit prompt_changed();
    }
}

std::optional<Filter_Option> Filter_Row::take_value() {
    const QString text = control().text();
    if (kind_ == Choice)
        return Filter_Option{code_, text};
    // Typed text is returned as it stands, spaces included; a blank date gets an empty code, which
    // means no condition.
    if (kind_ == Typed || text.trimmed().isEmpty())
        return Filter_Option{kind_ == Typed ? text : QString(), text};

    const auto day = IF_Value.take_time();
    if (!day)
        return std::nullopt;
    return Filter_Option{day->to_string("yyyy-MM-dd"), text.trimmed()};
}

void Filter_Row::show_value(const Filter_Option& value) {
    // Set before the text, so that a listener to the text change already finds the matching code.
    code_ = value.code;
    control().set_text(value.text);
}

Control& Filter_Row::control() {
    return kind_ == Choice ? static_cast<Control&>(btn_Value) : IF_Value;
}

void Filter_Row::open_options() {
    const std::vector<Filter_Option> options = options_();
    Listables items;
    // The id is the option's position: the second gets 1 and is found again as `options[1]`. The
    // lambda keeps its own copy of the list, so ids and options still match if `options_` later
    // answers differently.
    for (const Filter_Option& option : options)
        items.push_back(std::make_shared<DO_Listable>(static_cast<int>(items.size()), option.text));
    Filter_Option_Pop_Up::open(
        title_, std::move(items),
        owned(this, [this, options](const std::shared_ptr<IListable>& item) { show_value(options[item->Get_Id()]); }));
}
