/*
 * Lists the pending jobs of a checklist or operation row, or of its whole turbine, and lets the
 * user filter, open, associate, delete or cancel them. Entries are read through Row_Jobs into
 * entries_, the full list; filters_ decides which of them repaint puts on screen. Cells send their
 * taps back to the pop-up, which acts at once or after a confirmation. Moves to the editor pass
 * their context through Shared, set before the scene changes. While open, the pop-up takes the
 * place of the registered download observer, and its destructor gives that place back.
 */
#include "screens/pending_jobs/row_pop_up/gh_pending_job_pop_up.h"

#include "core/app_config.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/owned.h"
#include "core/shared.h"
#include "core/text.h"
#include "core/time_zones.h"
#include "core/words.h"
#include "modules/assets/queries/asset_lookups.h"
#include "modules/assets/queries/dao_master.h"
#include "modules/assets/rows/master_domains.h"
#include "modules/assets/rules/descriptions.h"
#include "modules/checklists/open_checklist.h"
#include "modules/checklists/queries/question_lookups.h"
#include "modules/checklists/rows/do_cld_answer_row.h"
#include "modules/pending_jobs/download/data_sync_manager.h"
#include "modules/pending_jobs/job_events.h"
#include "modules/pending_jobs/operation_reports.h"
#include "modules/pending_jobs/row_owner.h"
#include "screens/checklists/editor/classification/gh_cld_question_row_classification.h"
#include "screens/pending_jobs/editor/status_words.h"
#include "screens/pending_jobs/row_pop_up/gh_pending_job_classification.h"
#include "ui/scenes/navigation.h"

using Data_Tools::Hours_And_Minutes;

namespace {

/// The whole hours and the minutes of a duration, whichever separator it was written with.
Hours_And_Minutes hours_and_minutes(const QString& hours) {
    // Turning commas into points makes "1,5" and "1.5" read alike. Text that cannot be converted
    // gives a default Hours_And_Minutes rather than an error.
    QString duration = hours.trimmed();
    duration.replace(',', '.');
    return Data_Tools::DecimalHour_To_HourMin(duration, '.').value_or(Hours_And_Minutes{});
}

/// The typed day, in the order of the language, as day first; null when it is no date.
QString typed_day(const QString& text) {
    // The result uses Date_Format_ES because passes writes the job's date in that same format
    // before comparing. A null string, as opposed to an empty one, tells filter that the text was
    // no date.
    const auto day = Date_Time::parse(text.trimmed(), Shared::Date_Format());
    return day ? day->to_string(Shared::Date_Format_ES) : QString();
}

// There are three cases: without a parsed date the stored target_start is shown as it is; the
// "missing" marker shows as blank; any other date goes through the time zone conversion first.
QString shown_target(const VDO_Pending& job) {
    if (!job.target_date)
        return job.target_start;
    if (*job.target_date == Date_Time::missing())
        return "";
    return TimeZones::Get_TimeZone_Date(*job.target_date).to_string(Shared::time_Format());
}

// The text comes from the open checklist or report and not from the job, so each cell of the list
// shows the same location here.
QString location_text() {
    if (Navigation::Get_PJ_Type_By_Scene_Tracker() == Shared::PJ_Types::CLD)
        return Shared::CLD_Answer_Header ? Shared::CLD_Answer_Header->Location_description : QString();
    const auto report = Operation_Reports::get().open_report();
    if (!report)
        return {};
    const auto farm = DAO_KEL::Select_Class_Object_By_Uid<DO_KEL_deployment>(report->deployment_uid);
    const auto turbine = DAO_KEL::Select_Machine_By_Uid(report->machine_uid);
    return (farm ? farm->Deployment_txt : QString()) + ' ' + (turbine ? turbine->Machine_txt : QString());
}

/// The site and the location of the row's turbine.
std::pair<QString, QString> turbine_of_row(Shared::PJ_Types origin, const QString& row_uid) {
    // The origin is the one noted when the pop-up opened. A checklist has its site and location in
    // the shared header; an operation needs its report, then the turbine, then the machine code.
    // If a link is absent the pair is empty.
    if (origin == Shared::PJ_Types::CLD) {
        if (!Shared::CLD_Answer_Header)
            return {};
        return {Shared::CLD_Answer_Header->Siteid, Shared::CLD_Answer_Header->Location};
    }
    const auto report = Operation_Reports::get().report_of_row(row_uid);
    const auto turbine = report ? DAO_KEL::Select_Machine_By_Uid(report->machine_uid) : std::nullopt;
    return turbine ? Row_Jobs::site_and_location(turbine->Machine_Code) : std::pair<QString, QString>{};
}

void log_reports(const QString& what) {
    Debug_Handler::Debug_Message_Show("OC" + what + QString::number(Operation_Reports::get().count()),
                                      Shared::modules::OC);
}

} // namespace

// When no row is open, or the pop-up cannot be opened, this returns without calling closed, so a
// caller must not count on that callback for every call.
void GH_Pending_Job_Pop_Up::Open_Pending_Job_Pop_Up(bool machine_pending, Shared::from_Where from_where,
                                                    std::function<void()> closed) {
    const Shared::PJ_Types origin = Navigation::Get_PJ_Type_By_Scene_Tracker();
    const QString row_uid = open_row_uid(origin);
    if (row_uid.isNull())
        return;
    auto* pop_up = Pop_Up_Handler::open<GH_Pending_Job_Pop_Up>(path);
    if (!pop_up)
        return;
    pop_up->origin_ = origin;
    // The caller's from_where counts only for checklists. For an operation it is always answer,
    // which later decides how a job is deleted or cancelled and keeps the list-only paths out of
    // play.
    pop_up->from_ = origin == Shared::PJ_Types::CLD ? from_where : Shared::from_Where::answer;
    pop_up->machine_list_ = machine_pending;
    pop_up->row_uid_ = row_uid;
    pop_up->closed_ = std::move(closed);

    // The screen below hears of no change while this stands over it, and hears again once it closes.
    Data_Sync_Manager& downloads = Data_Sync_Manager::Instance();
    // The present registration has to be saved before the next line replaces it; the other way
    // round, the pop-up would save itself and the screen below would not get its place back.
    pop_up->below_ = downloads.Get_Registration();
    downloads.Register_Observer(pop_up, {});

    QStringList states{""};
    // The options start with a blank that has no code, so they run one ahead of status_codes_:
    // option 1 is codes[0], option 3 is codes[2]. Option 0 filters by an empty string, which every
    // status contains.
    for (const DO_SRStatus& status : DAO_Master::GetAll<DO_SRStatus>()) {
        states << description_in_language(status);
        pop_up->status_codes_ << status.Value;
    }
    pop_up->DD_Pending_State.set_options(states, 0);
    connect(&pop_up->DD_Pending_State, &Dropdown::chosen, pop_up, [pop_up](int index) {
        const auto& codes = pop_up->status_codes_;
        pop_up->filter(Filter::status, index > 0 && index <= codes.size() ? codes[index - 1] : QString());
    });
    // One helper wires each text field to its filter key. The field is captured by the pop-up's
    // own key, so the handler needs nothing from this function once it returns.
    const auto on_commit = [pop_up](Input& field, Filter key) {
        connect(&field, &Input::committed, pop_up, [pop_up, key](const QString& text) { pop_up->filter(key, text); });
    };
    on_commit(pop_up->IF_TicketID, Filter::ticketid);
    on_commit(pop_up->IF_Description, Filter::description);
    on_commit(pop_up->IF_Duration_Hour, Filter::hour);
    on_commit(pop_up->IF_Duration_Min, Filter::min);
    on_commit(pop_up->IF_Start_Date, Filter::start_Date);

    Shared::Pending_Machine_List = machine_pending;
    pop_up->slh.add_cell<SLCH_Row_Pending_Job>("PendingJobs/RowJobCell.qml", pop_up);
    pop_up->txt_Title.set_text(word(machine_pending ? "txt_Machine_Pending_Jobs" : "txt_Row_Pending_Jobs"));
    pop_up->btn_New_Pending_Job.set_visible(machine_pending);
    pop_up->btn_New_Pending_Job.set_enabled(Navigation::is_installed(App_Config::Pending_Job_OT));
    // Only the list of the row itself holds its jobs for editing; the turbine's list can include
    // jobs that belong elsewhere.
    if (!machine_pending)
        Row_Jobs::hold_for_editing(row_uid);
    pop_up->read_entries();
    // Whatever becomes of a write, from Maximo or from its notice over this list, shows here as it is now.
    connect(&Job_Events::Instance(), &Job_Events::write_changed, pop_up, &GH_Pending_Job_Pop_Up::read_entries);
}

// Reads everything again instead of patching the changed job. The user's filters survive, because
// they are kept in filters_ and applied anew by repaint.
void GH_Pending_Job_Pop_Up::read_entries() {
    if (!machine_list_)
        return fill(Row_Jobs::of_row(row_uid_));
    const auto [siteid, location] = turbine_of_row(origin_, row_uid_);
    fill(Row_Jobs::of_machine(row_uid_, siteid, location));
}

// Counts with the same query as the row's own list, before any filter. Without an open row the
// count is 0.
int GH_Pending_Job_Pop_Up::Count_Pending() {
    const QString row_uid = open_row_uid(Navigation::Get_PJ_Type_By_Scene_Tracker());
    return row_uid.isNull() ? 0 : static_cast<int>(Row_Jobs::of_row(row_uid).size());
}

// The mark is added on top of the limit, so a cut text can end up six characters longer than
// MAX_DESCRIPTIONS_LENGHT. A text exactly at the limit is left as it is.
QString GH_Pending_Job_Pop_Up::CheckTextLenght(const QString& description) {
    if (description.size() <= MAX_DESCRIPTIONS_LENGHT)
        return description;
    return Data_Tools::left_whole(description, MAX_DESCRIPTIONS_LENGHT) + " [...]";
}

GH_Pending_Job_Pop_Up::~GH_Pending_Job_Pop_Up() {
    // Asks for the existing manager, so that closing late does not create one. The saved
    // registration goes back only while this pop-up is still the observer; otherwise it would push
    // out whoever registered since.
    Data_Sync_Manager* downloads = Data_Sync_Manager::existing();
    if (downloads && downloads->Get_Observer() == static_cast<IData_Observer*>(this))
        downloads->Restore_Registration(below_);
}

void GH_Pending_Job_Pop_Up::fill(std::vector<Row_Jobs::Entry> entries) {
    // Gives each job that can be opened its handler; the cell later shows the open button just
    // when there is one. The mode is chosen here because VDO_Pending goes on to the cell without
    // the entry's opening.
    for (Row_Jobs::Entry& entry : entries) {
        if (entry.opening == Row_Jobs::Opening::none)
            continue;
        const auto mode = entry.opening == Row_Jobs::Opening::written ? Shared::Current_Pending::WRITE
                                                                      : Shared::Current_Pending::NORMAL;
        entry.job.onclick = [mode](VDO_Pending& job) {
            Shared::Current_Pending_Enum = mode;
            Shared::Current_VDO_Pending = job;
            Shared::From_Pending_Jobs = true;
            Navigation::To_Next_Scene(App_Config::Pending_Job_OT);
        };
    }
    entries_ = std::move(entries);
    repaint();
}

std::vector<VDO_Pending> GH_Pending_Job_Pop_Up::shown() const {
    std::vector<VDO_Pending> jobs;
    for (const Row_Jobs::Entry& entry : entries_)
        if (passes(entry.job))
            jobs.push_back(entry.job);
    return jobs;
}

// The rows are fresh copies of the jobs that pass, and the list is rebuilt whole, so entries_
// stays complete and loosening a filter brings jobs back without another read.
void GH_Pending_Job_Pop_Up::repaint() {
    std::vector<std::shared_ptr<VDO_Pending>> rows;
    for (const VDO_Pending& job : shown())
        rows.push_back(std::make_shared<VDO_Pending>(job));
    slh.Clear();
    slh.Add(rows);
}

void GH_Pending_Job_Pop_Up::filter(Filter key, const QString& value) {
    // Values are stored in the form that passes compares with. Descriptions are upper-cased on
    // both sides, so "pump" finds "Oil Pump".
    QString stored = value;
    if (key == Filter::description)
        stored = value.toUpper();
    if (key == Filter::start_Date && !value.trimmed().isEmpty()) {
        stored = typed_day(value);
        // A date that cannot be read changes nothing.
        if (stored.isNull()) {
            IF_Start_Date.set_invalid(true);
            return;
        }
    }
    // Reached with a readable date or an emptied field, so a mark left by an earlier bad date is
    // removed.
    if (key == Filter::start_Date)
        IF_Start_Date.set_invalid(false);
    // An emptied field stores an empty string, which every text contains, so that filter stops
    // excluding jobs.
    filters_[key] = stored.trimmed();
    repaint();
}

// All filters must match, each as a part of the text: hour "1" finds 1, 10 and 21. A key that was
// never set counts as empty and matches everything.
bool GH_Pending_Job_Pop_Up::passes(const VDO_Pending& job) const {
    const auto wanted = [this](Filter key) {
        const auto value = filters_.find(key);
        return value == filters_.end() ? QString() : value->second;
    };
    const Hours_And_Minutes duration = hours_and_minutes(job.hours);
    // A job without a target date gets an empty day, so it drops out as soon as any date is asked
    // for.
    const QString day = job.target_date && *job.target_date != Date_Time::missing()
                            ? job.target_date->to_string(Shared::Date_Format_ES)
                            : QString();
    return job.status.contains(wanted(Filter::status)) && job.job_id.contains(wanted(Filter::ticketid)) &&
           job.description.toUpper().contains(wanted(Filter::description)) &&
           duration.hours.contains(wanted(Filter::hour)) && duration.minutes.contains(wanted(Filter::min)) &&
           day.contains(wanted(Filter::start_Date));
}

// The job must leave both places: the visible list, and entries_, from which the next repaint
// would bring it back and which closing consults to see whether the row still has jobs.
void GH_Pending_Job_Pop_Up::take_out(const VDO_Pending& job) {
    std::erase_if(entries_, [&](const Row_Jobs::Entry& entry) { return entry.job.id == job.id; });
    slh.Delete(job.Get_UID());
}

// Shared by deleting and cancelling. A second tap while the question is open is ignored, and the
// job is captured by value so the answer does not depend on the cell that was tapped.
void GH_Pending_Job_Pop_Up::confirm(const VDO_Pending& job, std::function<void(const VDO_Pending&)> action) {
    if (confirmation_)
        return;
    confirmation_ = Pop_Up_Handler::Create_Yes_No(word("txt_Aviso"), word("txt_Delete_Pending_Job"),
                                                  owned(this, [this, job, action = std::move(action)] {
                                                      // The action comes first and the job leaves the list
                                                      // after it, whichever way the action went.
                                                      action(job);
                                                      take_out(job);
                                                  }));
}

// From an answer the job is deleted from the row; from the answer list the row's uid goes along,
// and a true result brings up a second message. The job leaves this list in both cases.
void GH_Pending_Job_Pop_Up::Delete_Pending_Job(const VDO_Pending& job) {
    confirm(job, [this](const VDO_Pending& chosen) {
        if (from_ == Shared::from_Where::answer)
            return Row_Jobs::delete_from_row(chosen);
        if (Row_Jobs::delete_from_list(chosen, row_uid_))
            Pop_Up_Handler::Create_Aceptar(word("txt_Aviso"), word("txt_Association_Arrived"));
    });
}

// Follows the same split as deleting, by where the pop-up was opened from, but has no message
// afterwards.
void GH_Pending_Job_Pop_Up::Cancel_Pending_Job(const VDO_Pending& job) {
    confirm(job, [this](const VDO_Pending& chosen) {
        if (from_ == Shared::from_Where::answer)
            Row_Jobs::cancel_from_answer(chosen);
        else
            Row_Jobs::cancel_from_list(chosen, row_uid_);
    });
}

void GH_Pending_Job_Pop_Up::Associate(const VDO_Pending& job) {
    log_reports("-Reporstes al asociar pendiente: ");
    // Has to run before the scene changes, since To_Next_Scene is given nothing but the scene's
    // name.
    Row_Jobs::prepare_association(job);
    Navigation::To_Next_Scene(App_Config::Pending_Job_OT);
}

void GH_Pending_Job_Pop_Up::Open(const VDO_Pending& job) {
    if (!job.onclick)
        return;
    // The handler takes a job it may change, while this one is const, so it gets a copy.
    VDO_Pending chosen = job;
    job.onclick(chosen);
}

// Classifications come first: if the checklist question or the operation's template has any, their
// pop-up opens and this returns. Otherwise the editor opens on an empty job, with NEW_PJ_CLD or
// NEW_PJ_OC telling it which kind.
void GH_Pending_Job_Pop_Up::Btn_Create_Empty_Pending_Job() {
    if (is_checklist()) {
        // The cast gives null when the shared row is unset or of another type; the editor then
        // opens without offering classifications.
        const auto row = std::dynamic_pointer_cast<DO_CLD_Answer_Row>(Shared::PJ_Row);
        if (row &&
            !DAO_CLD_Row_Pending_Jobs_Master::Select_Pending_Jobs_Master_By_Question_Row_Uid(row->Question_row_uid)
                 .empty()) {
            GH_CLD_Question_Row_Classification::Open_CLD_Question_Row_Classification(*row);
            return;
        }
        Shared::Current_Pending_Enum = Shared::Current_Pending::NEW_PJ_CLD;
        Shared::From_Pending_Jobs = true;
    } else {
        log_reports("-Reporstes al darle a nuevo pendiente: ");
        // The open report, as stored: its turbine decides which of the template's classifications apply.
        const auto report = Operation_Reports::get().open_report();
        if (report && !GH_Pending_Job_Classification::proposed_for(*report).empty()) {
            GH_Pending_Job_Classification::Open_Classification(*report);
            return;
        }
        Shared::Current_Pending_Enum = Shared::Current_Pending::NEW_PJ_OC;
        Shared::From_Pending_Jobs = false;
    }
    Navigation::To_Next_Scene(App_Config::Pending_Job_OT);
}

void GH_Pending_Job_Pop_Up::btn_Date_OnClcik() {
    IH_Calendar_2& calendar = IH_Calendar_2::open();
    calendar.Set_Reset_Input_Date_Text(IF_Start_Date.text());
    calendar.Set_Filter_To_Fill_Date(IF_Start_Date);
}

// The row's has-job flag is settled only from a checklist row's own list. A turbine's list would
// mislead, as it can hold jobs while the row itself has none.
void GH_Pending_Job_Pop_Up::Btn_Cerrar_OnClick() {
    // What the user has taken off the row is out of the list whatever the filters show.
    if (is_checklist() && !machine_list_ && from_ == Shared::from_Where::answer_list)
        Row_Owner::of(Shared::PJ_Types::CLD).set_has_job(row_uid_, !entries_.empty());
    // Operations have no such flag to set here; their steps are refreshed instead, on every close
    // by this button.
    if (!is_checklist())
        Operation_Reports::get().refresh_steps();
    // The callback is moved to a local before Destroy, so that calling it does not touch a member
    // of a pop-up already told to go. It runs last, when the flag and the steps are up to date.
    const auto closed = std::move(closed_);
    Destroy();
    if (closed)
        closed();
}

void SLCH_Row_Pending_Job::Set_Data(const std::shared_ptr<VDO_Pending>& job) {
    txt_Description.set_text(job->description);
    txt_TicketID.set_text(job->job_id);
    txt_Location.set_text(location_text());
    // The description is shown only when the job has a locations2; otherwise the label stays empty
    // even if location_desc holds text.
    txt_Locations2.set_text(job->locations2.isEmpty() ? QString() : job->location_desc);
    txt_Status.set_text(status_text(job->status));
    const Hours_And_Minutes duration = hours_and_minutes(job->hours);
    txt_Hour.set_text(duration.hours + "h");
    txt_Min.set_text(duration.minutes + "'");
    txt_Target_Date.set_text(shown_target(*job));

    // A job has one action in this list, so at most one of delete, cancel and associate is
    // visible. Opening is decided apart from it, by whether fill gave the job a handler.
    const Row_Jobs::Action action =
        Row_Jobs::action_for(*job, pop_up_->row_uid(), pop_up_->origin_code(), pop_up_->is_machine_list());
    const bool editor = Navigation::is_installed(App_Config::Pending_Job_OT);
    btn_Delete_Pending_Job.set_visible(action == Row_Jobs::Action::delete_job);
    btn_Cancel_Pending_Job.set_visible(action == Row_Jobs::Action::cancel_job);
    btn_Associate_Pending_Job.set_visible(action == Row_Jobs::Action::associate);
    btn_Associate_Pending_Job.set_enabled(editor);
    btn_Open_Pending.set_visible(static_cast<bool>(job->onclick));
    btn_Open_Pending.set_enabled(editor);

    // The click handlers hold the pop-up and a share of the job, not the cell, so they do not rely
    // on the cell's own members when the tap comes.
    GH_Pending_Job_Pop_Up* pop_up = pop_up_;
    btn_Delete_Pending_Job.on_click([pop_up, job] { pop_up->Delete_Pending_Job(*job); });
    btn_Cancel_Pending_Job.on_click([pop_up, job] { pop_up->Cancel_Pending_Job(*job); });
    btn_Associate_Pending_Job.on_click([pop_up, job] { pop_up->Associate(*job); });
    btn_Open_Pending.on_click([pop_up, job] { pop_up->Open(*job); });
}
