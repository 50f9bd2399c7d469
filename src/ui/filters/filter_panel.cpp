/*
 * Holds the rows of a filter panel and turns them into a selection and back. Field rows are keyed
 * by the module's numbers, filled by `Set_IF_Values_Filter` and read on accepting; level rows are
 * only stored here and driven by the installed structure filter. The result leaves through signals
 * emitted before the panel destroys itself.
 */
#include "ui/filters/filter_panel.h"

#include "core/words.h"
#include "ui/filters/structure_filter.h"

Filter_Panel::Filter_Panel() {
    btn_General_Filter.set_text(word("txt_Filter_Structure"));
    set_subject({});
}

void Filter_Panel::set_subject(const QString& subject) {
    // Trimming drops the joining space while the subject is still empty, as in the constructor.
    txt_Title_Filter_Advanced.set_text((word("txt_Title_Filter_Advanced") + " " + subject).trimmed());
    btn_Simple_Filter.set_text(subject);
}

Filter_Row::Options Filter_Panel::yes_no(const QString& yes_code, const QString& no_code) {
    // The codes are captured by copy, and the words are looked up each time the options are asked
    // for.
    return [=] { return std::vector<Filter_Option>{{yes_code, word("txt_Si")}, {no_code, word("txt_No")}}; };
}

Filter_Row& Filter_Panel::add_level(const QString& name, const QString& title) {
    Filter_Row& row = *levels_.emplace_back(std::make_unique<Filter_Row>(Filter_Row::Choice, name, title));
    // The `unique_ptr` deletes the row: members go before the QObject base, so the row has left
    // its parent by the time that deletes its children.
    row.setParent(this);
    emit rows_changed();
    return row;
}

void Filter_Panel::Set_IF_Values_Filter(const Field_Selection& selection) {
    // Walks the rows, not the selection: a key without a value empties its row, and a value
    // without a row is passed over.
    for (const auto& [key, row] : fields_)
        row->show_value({selection[key], selection.shown(key)});
}

void Filter_Panel::show_tab(bool structure) {
    btn_General_Filter.set_selected(structure);
    btn_Simple_Filter.set_selected(!structure);
    pnl_Filter_Structure.set_visible(structure);
    pnl_Filter.set_visible(!structure);
}

void Filter_Panel::btn_Remove_All_Filters() {
    Set_IF_Values_Filter({});
}

void Filter_Panel::btn_Accept_Filters() {
    Field_Selection selection;
    QStringList conditions;
    for (const auto& [key, row] : fields_) {
        const auto value = row->take_value();
        // A date that cannot be read stops everything: nothing is emitted and the panel stays
        // open. The fields' tab is brought forward because the marked row may be behind the
        // structure.
        if (!value) {
            show_tab(false);
            return;
        }
        selection.set(key, value->code, value->text);
        // A row with an empty code adds no condition; one titled "Id" holding "42" adds "Id: 42".
        if (!value->code.isEmpty())
            conditions << row->title() + ": " + value->text;
    }
    emit accepted(selection, conditions);
    Destroy();
}

void Filter_Panel::btn_Close() {
    emit closed();
    Destroy();
}

Filter_Row& Filter_Panel::add_field(int key, Filter_Row::Kind kind, const QString& name, const QString& title,
                                    Filter_Row::Options options) {
    fields_.push_back({key, std::make_unique<Filter_Row>(kind, name, title, std::move(options))});
    fields_.back().row->setParent(this);
    btn_Simple_Filter.show();
    emit rows_changed();
    // Stays valid as more fields are added, since the vector moves the pointers and not the rows.
    return *fields_.back().row;
}

void Filter_Panel::attach_structure(const std::vector<int>& levels) {
    // With no structure filter installed the tab's button stays hidden and the fields remain in
    // view.
    if (const Structure_Filter* structure = Structure_Filter::installed()) {
        structure->attach(*this, levels);
        btn_General_Filter.show();
        show_tab(true);
    }
}

QVariantList Filter_Panel::field_rows() const {
    QVariantList rows;
    for (const Field& field : fields_)
        rows << QVariant::fromValue(field.row.get());
    return rows;
}

QVariantList Filter_Panel::level_rows() const {
    QVariantList rows;
    for (const auto& row : levels_)
        rows << QVariant::fromValue(row.get());
    return rows;
}
