/*
 * Keeps each appended row in `rows_` and shows in `slh` those that match the search fields. An
 * edit filters all of `rows_` again, while an append filters just the new rows, so pages can keep
 * arriving during a search.
 */
#include "screens/assets/pickers/picker_list.h"

#include "core/extension_tools.h"

namespace {

// Applied to the typed text and to the field alike: "ÁREA" and "area" both become "area".
QString folded(const QString& text) {
    return Extension_Tools::RemoveDiacritics(text.toLower());
}

} // namespace

Text_Match::Text_Match(const Input& input) : typed_(folded(input.text())) {}

bool Text_Match::operator()(const QString& field) const {
    return typed_.isEmpty() || folded(field).contains(typed_);
}

Picker_List::Picker_List() {
    slh.add_cell<SLCH_Picker_Row>(SLCH_Picker_Row::qml);
    for (Input* input : {&IF_Search_Code, &IF_Search_Desc, &IF_Search_Route}) {
        connect(input, &Input::edited, this, [this, input] {
            // Set before `matching` runs, which reads it to decide which fields count.
            last_typed_ = input;
            slh.Clear();
            slh.Add(matching(rows_));
            slh.Set_Position(0);
        });
    }
}

void Picker_List::clear() {
    for (Input* input : {&IF_Search_Code, &IF_Search_Desc, &IF_Search_Route})
        input->set_text({});
    rows_.clear();
    slh.Clear();
    slh.Set_Position(0);
}

void Picker_List::append(const Picker_Rows& rows) {
    for (const auto& row : rows) {
        // The id is the row's place in `rows_` and runs on over pages: after a first page of 50
        // the next one starts at 50.
        row->id = int(rows_.size());
        rows_.push_back(row);
    }
    slh.Add(matching(rows));
}

Picker_Rows Picker_List::matching(const Picker_Rows& rows) const {
    const Text_Match code(IF_Search_Code), description(IF_Search_Desc), route(IF_Search_Route);
    Picker_Rows found;
    std::ranges::copy_if(rows, std::back_inserter(found), [&](const auto& row) {
        if (last_typed_ == &IF_Search_Route)
            return route(row->ruta);
        if (search_ == combined)
            return code(row->code) && description(row->description);
        // Until something is typed `last_typed_` is null and the description decides; an empty
        // field lets every row through.
        return last_typed_ == &IF_Search_Code ? code(row->code) : description(row->description);
    });
    return found;
}
