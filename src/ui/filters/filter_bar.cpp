/*
 * Keeps two halves of a filter, the fields and the structure selection, in step with the panel
 * that edits them. The panel starts from the kept fields; accepting copies both halves back, while
 * closing puts the shared structure selection back to the one last accepted. A change to what is
 * kept ends in `show_state`, which sets both buttons and announces the conditions.
 */
#include "ui/filters/filter_bar.h"

#include "ui/dialogs/pop_up_handler.h"

#include <algorithm>

Filter_Bar::Filter_Bar(QString panel_path, Scope scope)
    : panel_path_(std::move(panel_path)),
      structure_filter_(scope == with_structure ? Structure_Filter::installed() : nullptr) {}

bool Filter_Bar::in_force() const {
    // A level at -1 counts as not chosen, so {1: -1, 2: -1} is not in force.
    return !fields_.empty() || std::ranges::any_of(structure_, [](const auto& level) { return level.second != -1; });
}

void Filter_Bar::btn_Filter_Advanced_OnClick() {
    auto* panel = Pop_Up_Handler::open<Filter_Panel>(panel_path_);
    if (!panel)
        return;
    emit opening(panel);
    panel->Set_IF_Values_Filter(fields_);

    connect(panel, &Filter_Panel::closed, this, &Filter_Bar::restore_structure);
    connect(panel, &Filter_Panel::accepted, this, [this](const Field_Selection& fields, const QStringList& conditions) {
        fields_ = fields;
        field_conditions_ = conditions;
        // Comes after the fields are stored, because it also runs `show_state`, which reads them.
        keep_structure();
        emit accepted();
    });
}

void Filter_Bar::btn_Delete_Filter_OnClick() {
    structure_.clear();
    structure_names_.clear();
    // Restoring the selection just emptied is what clears the shared one.
    restore_structure();
    Reset_Filters_Values();
    emit deleted();
}

void Filter_Bar::Reset_Filters_Values() {
    fields_ = {};
    field_conditions_.clear();
    show_state();
}

void Filter_Bar::keep_structure() {
    if (structure_filter_) {
        structure_ = structure_filter_->selection();
        structure_names_ = structure_filter_->names();
    }
    show_state();
}

void Filter_Bar::restore_structure() {
    if (structure_filter_)
        structure_filter_->restore(structure_);
}

void Filter_Bar::show_state() {
    btn_Filter_Advanced.set_selected(in_force());
    btn_Delete_Filter.set_selected(in_force());
    emit conditions_changed();
}
