/*
 * Turns what the fields and toggles of the advanced search hold into criteria. Each handler writes
 * twice: the raw value to the saved set, so that it can be restored, and the criterion to
 * `filter_list_`. Neither reaches the list until `report` sends all criteria through the mediator,
 * which happens on saving and at the end of `Load_Filters`. Loading and cleaning call the same
 * handlers as the user's input, so the two records are kept in step.
 */
#include "screens/pending_jobs/list/ih_advanced_search_pending.h"

#include "core/shared.h"
#include "core/words.h"
#include "modules/pending_jobs/operation_reports.h"

namespace {

// The quick filters write to this same set, so the object names used as keys must differ between
// the two handlers.
const QString saved_set = "pending";

// A null value removes the entry. `false` is not null and is stored, which `closed_toggled` relies
// on; empty text has to be passed as a null QVariant to be removed.
void save(const QString& key, const QVariant& value) {
    if (value.isNull())
        Shared::Remove_Filter(key, saved_set);
    else
        Shared::Update_Filter(value, key, saved_set);
}

} // namespace

IH_Advanced_Search_Pending::IH_Advanced_Search_Pending() {
    for (Input* field : text_fields())
        connect(field, &Input::committed, this, [this, field] { text_left(*field); });
    // Both ends of a range call the same handler with the whole pair; the last argument tells
    // which one was left.
    for (const auto& [start, end] : date_fields()) {
        connect(start, &Input::committed, this, [this, start, end] { date_left(*start, *end, *start); });
        connect(end, &Input::committed, this, [this, start, end] { date_left(*start, *end, *end); });
    }
    connect(&inpt_Workorder_status_id, &Input::committed, this,
            [this] { work_order_left(inpt_Workorder_status_id, true); });
    connect(&inpt_Workorder_type_id, &Input::committed, this,
            [this] { work_order_left(inpt_Workorder_type_id, false); });
    connect(&tgl_Srch_Mail_Ntfction, &Toggle::toggled, this, &IH_Advanced_Search_Pending::mail_toggled);
    connect(&tgl_Canceled_Resolved, &Toggle::toggled, this, &IH_Advanced_Search_Pending::closed_toggled);
    // Typing takes the mark away at once; the text is checked again when the field is next left.
    for (Input* field : all_fields())
        connect(field, &Input::edited, field, [field] { field->set_invalid(false); });
}

// A field listed here is connected, restored and cleaned with the rest, and matched exactly
// against the column that its object name gives.
std::vector<Input*> IH_Advanced_Search_Pending::text_fields() {
    return {&inpt_Classificationid, &inpt_Reportedby, &inpt_Changeby,    &inpt_Jpnum,  &inpt_Lead,    &inpt_Supervisor,
            &inpt_Genericloc,       &inpt_Tecnologia, &inpt_Persongroup, &inpt_Siteid, &inpt_Woidorig};
}

// Start comes first in each pair: `date_left` takes the column of the range from the start field's
// name.
std::vector<std::pair<Input*, Input*>> IH_Advanced_Search_Pending::date_fields() {
    return {{&inpt_Reportdate, &inpt_Reportdate_End},
            {&inpt_Changedate, &inpt_Changedate_End},
            {&inpt_Statusdate, &inpt_Statusdate_End},
            {&inpt_Actualstart, &inpt_Actualstart_End},
            {&inpt_Actualfinish, &inpt_Actualfinish_End}};
}

std::vector<Input*> IH_Advanced_Search_Pending::all_fields() {
    std::vector<Input*> fields = text_fields();
    for (const auto& [start, end] : date_fields())
        fields.insert(fields.end(), {start, end});
    fields.insert(fields.end(), {&inpt_Workorder_status_id, &inpt_Workorder_type_id});
    return fields;
}

// Off is a recorded choice for this toggle, so without a saved one its criterion is set here. It
// goes out with the next `report`.
void IH_Advanced_Search_Pending::Start() {
    if (!Shared::Get_Filters(saved_set).contains(tgl_Canceled_Resolved.objectName()))
        closed_toggled(false);
}

void IH_Advanced_Search_Pending::text_left(Input& field) {
    const QString typed = field.text();
    // The mark does not hold the text back: it is saved and becomes a criterion all the same,
    // unlike in `work_order_left`.
    field.set_invalid(Job_Criteria::has_rejected_characters(typed));
    save(field.objectName(), typed.isEmpty() ? QVariant() : QVariant(typed));
    keep(field.objectName(),
         typed.isEmpty() ? std::nullopt
                         : std::optional(Job_Criteria::exactly(Job_Criteria::column_of(field.objectName()), typed)));
}

void IH_Advanced_Search_Pending::date_left(Input& start, Input& end, Input& edited) {
    const QString typed = edited.text();
    edited.set_invalid(!typed.isEmpty() && !Job_Criteria::typed_date(typed));
    save(edited.objectName(), typed.isEmpty() ? QVariant() : QVariant(typed));
    // The two ends of a range make one criterion, which is always what both fields show.
    const auto from = Job_Criteria::typed_date(start.text());
    const auto to = Job_Criteria::typed_date(end.text());
    const QString column = Job_Criteria::column_of(start.objectName());
    keep(column, from || to ? std::optional(Job_Criteria::between(column, from, to)) : std::nullopt);
}

void IH_Advanced_Search_Pending::work_order_left(Input& field, bool current) {
    const QString typed = field.text();
    // Rejected text stops here, so the saved value and the criterion of the last accepted text
    // stay in force.
    if (Job_Criteria::has_rejected_characters(typed)) {
        field.set_invalid(true);
        return;
    }
    save(field.objectName(), typed.isEmpty() ? QVariant() : QVariant(typed));
    // The matching work orders are looked up now; reports that change later count only once the
    // field is left or loaded again.
    keep(field.objectName(), typed.isEmpty() ? std::nullopt
                                             : std::optional(Job_Criteria::work_orders(
                                                   current, Operation_Reports::get().work_order_ids(current, typed))));
}

void IH_Advanced_Search_Pending::mail_toggled(bool on) {
    save(tgl_Srch_Mail_Ntfction.objectName(), on ? QVariant(true) : QVariant());
    keep(tgl_Srch_Mail_Ntfction.objectName(), on ? std::optional(Job_Criteria::notifying()) : std::nullopt);
}

// Stored both ways, so that `Start` can tell a toggle saved as off from one never saved.
void IH_Advanced_Search_Pending::closed_toggled(bool included) {
    save(tgl_Canceled_Resolved.objectName(), included);
    keep(tgl_Canceled_Resolved.objectName(), Job_Criteria::closed_too(included));
}

// A changed criterion keeps its place, while one removed and set again goes to the end: with A, B,
// C, changing A leaves the order alone, but clearing and retyping it gives B, C, A.
void IH_Advanced_Search_Pending::keep(const QString& key, std::optional<Job_Criterion> criterion) {
    const auto held = std::ranges::find(filter_list_, key, &std::pair<QString, Job_Criterion>::first);
    if (!criterion) {
        if (held != filter_list_.end())
            filter_list_.erase(held);
    } else if (held != filter_list_.end()) {
        held->second = std::move(*criterion);
    } else {
        filter_list_.emplace_back(key, std::move(*criterion));
    }
}

void IH_Advanced_Search_Pending::report() {
    std::vector<Job_Criterion> criteria;
    for (const auto& [key, criterion] : filter_list_)
        criteria.push_back(criterion);
    Notify_Mediator(criteria);
}

void IH_Advanced_Search_Pending::Btn_Save_OnClick() {
    // The search is sent even when a field is marked; the mark only keeps the panel and its
    // message in view.
    report();
    const bool marked = std::ranges::any_of(all_fields(), &Input::invalid);
    txt_Failed_Regex.set_text(word("txt_Failed_Regex"));
    txt_Failed_Regex.set_visible(marked);
    pnl_Search.set_visible(marked);
}

void IH_Advanced_Search_Pending::Btn_Clean_Filters_OnClick() {
    for (Input* field : all_fields()) {
        field->set_text("");
        field->set_invalid(false);
        save(field->objectName(), {});
    }
    // Has to come before `closed_toggled(false)` below, which puts the criterion of that toggle
    // back. The cleaned search is not reported until the user saves.
    filter_list_.clear();
    tgl_Srch_Mail_Ntfction.set_checked(false);
    mail_toggled(false);
    tgl_Canceled_Resolved.set_checked(false);
    closed_toggled(false);
    txt_Failed_Regex.hide();
}

void IH_Advanced_Search_Pending::Load_Filters(const QVariantMap& saved) {
    // Keys that belong to neither toggle are passed over here; the fields are restored below in
    // their own fixed order.
    for (auto entry = saved.cbegin(); entry != saved.cend(); ++entry) {
        const QString& key = entry.key();
        if (key == tgl_Srch_Mail_Ntfction.objectName()) {
            tgl_Srch_Mail_Ntfction.set_checked(entry.value().toBool());
            mail_toggled(entry.value().toBool());
        } else if (key == tgl_Canceled_Resolved.objectName()) {
            tgl_Canceled_Resolved.set_checked(entry.value().toBool());
            closed_toggled(entry.value().toBool());
        }
    }
    for (Input* field : text_fields())
        if (saved.contains(field->objectName())) {
            field->set_text(saved[field->objectName()].toString());
            text_left(*field);
        }
    for (const auto& [start, end] : date_fields())
        for (Input* field : {start, end})
            if (saved.contains(field->objectName())) {
                field->set_text(saved[field->objectName()].toString());
                // With both ends saved, the first call sees only the start and the second replaces
                // that criterion with the full range.
                date_left(*start, *end, *field);
            }
    for (auto [field, current] : {std::pair{&inpt_Workorder_status_id, true}, {&inpt_Workorder_type_id, false}})
        if (saved.contains(field->objectName())) {
            field->set_text(saved[field->objectName()].toString());
            work_order_left(*field, current);
        }
    report();
}
