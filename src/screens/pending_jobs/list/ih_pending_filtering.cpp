/*
 * Runs the quick filters of the job list, which apply as soon as a field is left or an option
 * chosen. Each handler builds a `Job_Filter_Change`, `apply` records it in the saved set and in
 * `filter_list_`, and `report` sends the whole filter through the mediator. The machine text
 * travels apart from the criteria, as folded text. `Start` has to run before a status or group is
 * chosen or loaded, because it fills the codes and tickets that those handlers read.
 */
#include "screens/pending_jobs/list/ih_pending_filtering.h"

#include "core/app_config.h"
#include "core/shared.h"
#include "core/words.h"
#include "modules/assets/queries/dao_master.h"
#include "modules/assets/rows/master_domains.h"
#include "modules/assets/rules/descriptions.h"
#include "modules/checklists/queries/dao_cld_answer_header.h"
#include "modules/pending_jobs/operation_reports.h"
#include "modules/pending_jobs/queries/dao_row_pending_job.h"
#include "ui/scenes/navigation.h"

namespace {

const QString saved_set = "pending";

/// The quick filters that apply when the list is opened from inside a checklist or an operation.
bool opened_from_a_row_scene() {
    return Navigation::Check_If_Scene_Is_Last_In_Tracker(App_Config::CLD_Campos) ||
           Navigation::Check_If_Scene_Is_Last_In_Tracker(App_Config::OC_Pasos);
}

// Collected anew at each choice of a group, whereas `linked_tickets_` is read once in `Start`. A
// code found in both sources is listed twice.
QStringList work_orders() {
    QStringList codes;
    for (const DO_CLD_Answer_Header& header : DAO_CLD_Answer_Header::Select_Answer_Headers())
        codes << header.Workorder_code;
    for (const Operation_Reports::Report& report : Operation_Reports::get().reports())
        if (!report.workorder_code.isEmpty())
            codes << report.workorder_code;
    return codes;
}

// Anything that is no number selects the first option, 0.
int as_index(const QVariant& value) {
    bool is_number = false;
    const int index = value.toString().toInt(&is_number);
    return is_number ? index : 0;
}

} // namespace

IH_Pending_Filtering::IH_Pending_Filtering() {
    for (const auto& [field, criterion] : text_fields())
        connect(field, &Input::committed, this, [this, field, criterion] { text_left(*field, criterion); });
    connect(&IF_Duration, &Input::committed, this, [this] { duration_left(false); });
    // The flag tells which of the two duration fields was left; both share one criterion.
    connect(&IF_Duration_min, &Input::committed, this, [this] { duration_left(true); });
    connect(&DD_Pending_State, &Dropdown::chosen, this, &IH_Pending_Filtering::state_chosen);
    connect(&DD_Pending_Group, &Dropdown::chosen, this, &IH_Pending_Filtering::group_chosen);
}

// The machine field has no criterion function: `text_left` then passes an empty criterion, and
// `apply` uses only the text.
std::vector<std::pair<Input*, IH_Pending_Filtering::Criterion_Of>> IH_Pending_Filtering::text_fields() {
    return {{&IF_TicketID, Job_Criteria::ticket},
            {&IF_Priority, Job_Criteria::priority},
            {&IF_Description, Job_Criteria::description},
            {&IF_Location_Desc, Job_Criteria::location_description},
            {&IF_Machine_Desc, nullptr}};
}

void IH_Pending_Filtering::Start() {
    // The blank first option means no status, so option n stands for `status_codes_[n - 1]`. Both
    // lists must be filled in the same order.
    QStringList states{""};
    for (const DO_SRStatus& status : DAO_Master::GetAll<DO_SRStatus>()) {
        states << description_in_language(status);
        status_codes_ << status.Value;
    }
    DD_Pending_State.set_options(states, 0);
    // The order matters: `report` knows the work order group by its index, 2.
    DD_Pending_Group.set_options(
        {word("txt_Asociados_Maquina"), word("txt_Creados_Checklist"), word("txt_Asociados_OT")}, 0);
    for (const DO_Row_Pending_Job& link : DAO_Row_Pending_Job::Get_Row_Pendings())
        linked_tickets_ << link.ticket_Uid;

    if (!opened_from_a_row_scene()) {
        // The turbine of a checklist visited earlier does not follow the user out of it.
        Shared::location_Description = "";
        IF_Machine_Desc.set_text("");
        // Removes the saved text and empties `machine_text_` as well, since clearing the field
        // alone would leave both in place.
        apply("IF_Machine_Desc", {});
        return;
    }
    IF_Machine_Desc.set_text(Shared::location_Description);
    // Inside a checklist or operation the turbine's text replaces whatever machine text was saved,
    // and an empty one removes it.
    if (Shared::location_Description.isEmpty())
        apply("IF_Machine_Desc", {});
    else
        apply("IF_Machine_Desc", {Job_Criterion{}, Shared::location_Description});
    report();
}

void IH_Pending_Filtering::text_left(Input& field, Criterion_Of criterion) {
    const QString typed = field.text();
    const QString key = field.objectName();
    // An empty change has neither a saved value nor a criterion, so `apply` removes both.
    if (typed.isEmpty())
        apply(key, {});
    else
        apply(key, {criterion ? criterion(typed) : Job_Criterion{}, typed});
    report();
}

void IH_Pending_Filtering::duration_left(bool minutes) {
    // Hours and minutes are one entry under the hours field's key, so leaving either field
    // replaces the same criterion.
    apply("IF_Duration", Job_Criteria::duration(IF_Duration.text(), IF_Duration_min.text(), minutes));
    report();
}

void IH_Pending_Filtering::state_chosen(int index) {
    // Option 3 takes `status_codes_[2]`; the blank option, or an index past the codes, gives an
    // empty code.
    const QString code = index > 0 && index <= status_codes_.size() ? status_codes_[index - 1] : QString();
    apply("DD_Pending_State", Job_Criteria::status(index, code));
    report();
}

void IH_Pending_Filtering::group_chosen(int index) {
    // When no change comes back, the saved set, the criteria and the list all stay as they were.
    if (const auto change = Job_Criteria::group(index, linked_tickets_, work_orders())) {
        apply("DD_Pending_Group", *change);
        report();
    }
}

void IH_Pending_Filtering::apply(const QString& key, const Job_Filter_Change& change) {
    // The saved value and the criterion are handled separately: a change may carry a value to
    // restore without a criterion to add.
    if (change.saved)
        Shared::Update_Filter(*change.saved, key, saved_set);
    else
        Shared::Remove_Filter(key, saved_set);

    const auto held = std::ranges::find(filter_list_, key, &std::pair<QString, Job_Criterion>::first);
    // Tested first because this change carries an empty criterion, which would otherwise be added
    // to `filter_list_`.
    if (key == "IF_Machine_Desc") {
        machine_text_ = change.saved ? Job_Criteria::fold(*change.saved) : QString();
    } else if (!change.criterion) {
        if (held != filter_list_.end())
            filter_list_.erase(held);
    } else if (held != filter_list_.end()) {
        // Replacing in place keeps the order of the criteria; one that was removed is added again
        // at the end.
        held->second = *change.criterion;
    } else {
        filter_list_.emplace_back(key, *change.criterion);
    }
}

void IH_Pending_Filtering::report() {
    // A status or a group that leaves the writes out does so for as long as it is chosen.
    const int state = DD_Pending_State.index();
    // Worked out from the dropdowns at each report, so that a change in another filter does not
    // bring the writes back. Only `show_writes` is read here, hence the empty code.
    const bool state_shows = state <= 0 || Job_Criteria::status(state, {}).show_writes;
    show_writes_ = state_shows && DD_Pending_Group.index() != 2;

    Quick_Filter filter{.show_writes = show_writes_, .machine_text = machine_text_};
    for (const auto& [key, criterion] : filter_list_)
        filter.criteria.push_back(criterion);
    Notify_Mediator(filter);
}

// Each restored filter goes through its usual handler and so reports by itself; with nothing
// saved, nothing is reported.
void IH_Pending_Filtering::Load_Filters(const QVariantMap& saved) {
    for (auto entry = saved.cbegin(); entry != saved.cend(); ++entry) {
        const QString& key = entry.key();
        const QString value = entry.value().toString();
        if (key == "IF_Duration") {
            // "2,30" gives 2 hours and 30 minutes. Both fields are set before either handler runs,
            // because `duration_left` reads the two together.
            IF_Duration.set_text(value.section(',', 0, 0));
            IF_Duration_min.set_text(value.section(',', 1, 1));
            if (!IF_Duration.text().isEmpty())
                duration_left(false);
            if (!IF_Duration_min.text().isEmpty())
                duration_left(true);
        } else if (key == "DD_Pending_State") {
            DD_Pending_State.set_index(as_index(entry.value()));
            // The index is read back from the dropdown, so the handler works with the option that
            // it really holds.
            state_chosen(DD_Pending_State.index());
        } else if (key == "DD_Pending_Group") {
            DD_Pending_Group.set_index(as_index(entry.value()));
            group_chosen(DD_Pending_Group.index());
        } else if (key == "Tgl_Security") {
            // Only the toggle is restored; no criterion is applied for it here.
            Tgl_Security.set_checked(entry.value().toBool());
        } else {
            // A key that matches no field, such as one of the advanced search, is passed over.
            for (const auto& [field, criterion] : text_fields()) {
                if (field->objectName() == key) {
                    field->set_text(value);
                    text_left(*field, criterion);
                }
            }
        }
    }
}
