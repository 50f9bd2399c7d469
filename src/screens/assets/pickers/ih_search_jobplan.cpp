/*
 * Reads the job plans of one technology into memory and filters them there after each edit of
 * either field. Choosing a row sends its `Jpnum` to the mediator. A new opening stops the earlier
 * read and drops its plans first, so two technologies never mix in the list.
 */
#include "screens/assets/pickers/ih_search_jobplan.h"

#include "core/words.h"
#include "modules/assets/queries/dao_master.h"
#include "screens/assets/pickers/picker_list.h"

namespace {

constexpr size_t most_rows = 200;

} // namespace

IH_Search_Jobplan::IH_Search_Jobplan() {
    SLH_Jobplans.add_cell<SLCH_Picker_Row>(SLCH_Picker_Row::qml);
    connect(&IF_Search_Jpnum, &Input::edited, this, &IH_Search_Jobplan::search);
    connect(&IF_Search_Desc, &Input::edited, this, &IH_Search_Jobplan::search);
}

void IH_Search_Jobplan::Show_Search_Jobplan(const QString& tecnologia) {
    reading_.stop();
    plans_.clear();
    SLH_Jobplans.Clear();
    show(Picker_Window::job_plans_path);
    reading_ = read_plans(tecnologia);
}

Routine IH_Search_Jobplan::read_plans(QString tecnologia) {
    plans_ = co_await DAO_Master::job_plans_of(tecnologia).GetResult();
    // The fields may still hold text from the last opening, so even the first list goes through
    // the filter.
    search();
}

// SQLite cannot ignore accents, so the plans are searched here.
void IH_Search_Jobplan::search() {
    const Text_Match number(IF_Search_Jpnum), description(IF_Search_Desc);
    Picker_Rows rows;
    for (const DO_Jobplan& plan : plans_) {
        // The limit counts matches, not plans looked at: of 500 matches the first 200 are shown,
        // and more typing brings the others within reach.
        if (rows.size() == most_rows)
            break;
        // Either language may match, so a plan can be found by a text that its row does not show.
        if (!number(plan.Jpnum) || !(description(plan.Desjobplan_es) || description(plan.Desjobplan_en)))
            continue;
        VDO_Picker_Row& row = *rows.emplace_back(std::make_shared<VDO_Picker_Row>());
        row.code = plan.Jpnum;
        row.description = LocalizationManager::is_spanish() ? plan.Desjobplan_es : plan.Desjobplan_en;
        row.on_select = [this, jpnum = plan.Jpnum] { Notify_Mediator(jpnum); };
    }
    SLH_Jobplans.Clear();
    SLH_Jobplans.Add(rows);
    SLH_Jobplans.Set_Position(0);
}
