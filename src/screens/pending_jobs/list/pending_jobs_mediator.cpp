/*
 * Builds the job list from queued writes and downloaded jobs, and carries out what is chosen on
 * its rows. The quick filters, the advanced search, the data observer and the write events lead to
 * repaint, which posts one rebuild for the next turn. That rebuild reads the rows, settles their
 * order and hands them to the list control. It leaves the identities of the rows in shown_, from
 * which the next unsorted rebuild finds their places again. A status change goes from the row
 * through the warning panel to accept_status, which queues a write and repaints.
 */
#include "screens/pending_jobs/list/pending_jobs_mediator.h"

#include "core/app_config.h"
#include "core/log.h"
#include "core/owned.h"
#include "core/shared.h"
#include "core/words.h"
#include "db/sqlite/sqlite_error.h"
#include "modules/assets/queries/asset_lookups.h"
#include "modules/checklists/queries/dao_cld.h"
#include "modules/pending_jobs/download/data_sync_manager.h"
#include "modules/pending_jobs/job_events.h"
#include "modules/pending_jobs/operation_reports.h"
#include "modules/pending_jobs/queries/dao_materials.h"
#include "modules/pending_jobs/queries/dao_pending.h"
#include "modules/pending_jobs/queries/dao_row_pending_job.h"
#include "modules/pending_jobs/queries/job_list.h"
#include "modules/pending_jobs/rows/write_rows.h"
#include "modules/pending_jobs/views/job_list_rows.h"
#include "modules/pending_jobs/write_back/maximo_write_requests_manager.h"
#include "screens/pending_jobs/editor/status_words.h"
#include "screens/pending_jobs/list/slch_pending.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/scenes/navigation.h"
#include "ui/theme/theme.h"

namespace {

const QString saved_set = "pending";

bool opened_from_a_row_scene() {
    return Navigation::Check_If_Scene_Is_Last_In_Tracker(App_Config::CLD_Campos) ||
           Navigation::Check_If_Scene_Is_Last_In_Tracker(App_Config::OC_Pasos);
}

/// The turbines of the device's checklists and operations.
QStringList machine_codes() {
    // Repeats are not removed: a turbine with a checklist and two operations can be in the result
    // three times. A report whose turbine is not found adds nothing.
    QStringList codes = DAO_CLD::Get_MachineCodeForCLDS();
    for (const Operation_Reports::Report& report : Operation_Reports::get().reports())
        if (const auto turbine = DAO_KEL_Machine::Select_Machine_By_Uid(report.machine_uid))
            codes << turbine->Machine_Code;
    return codes;
}

/// One line for each item, with the quantities of a repeated one added up, as Maximo is to receive them.
std::vector<Material_Write> materials_of(const QString& ticketid) {
    std::vector<Material_Write> lines;
    for (const DO_Pending_Materials& line :
         Data_Tools::Check_Materials_Duplicated(DAO_Pending_Materials::Get_Local_Pending_Materials(ticketid)))
        lines.push_back(Material_Write::from(line));
    return lines;
}

} // namespace

Pending_Jobs_Mediator::Pending_Jobs_Mediator() {
    slh.add_cell<SLCH_Pending>("PendingJobs/JobCell.qml");
    filters.Mediator_Register([this](const Quick_Filter& filter, const QVariantList&) { filtered(filter); });
    // Only advanced_ is replaced here and only quick_ in filtered, so a change in one filter
    // leaves the other in force; rebuild joins the two.
    search.Mediator_Register([this](const std::vector<Job_Criterion>& criteria, const QVariantList&) {
        Reset_Total_Counter();
        advanced_ = criteria;
        repaint(true);
    });
}

Pending_Jobs_Mediator::~Pending_Jobs_Mediator() = default;

void Pending_Jobs_Mediator::Start() {
    // The attachment types are observed beside DO_Pending, but Data_Update repaints only for
    // DO_Pending rows, while Data_Deleted repaints whatever the rows are.
    Data_Sync_Manager::Instance().Register_Observer(
        this, Get_Data_Types() + QStringList{"DO_Attach_Document", "DO_Attach_Document_Content"});
    Debug_Handler::Debug_Message_Show("ALM-SCENE " + App_Config::Pending_Jobs_List, Shared::modules::ALM);
    connect(&Job_Events::Instance(), &Job_Events::write_changed, this,
            [this](const std::shared_ptr<const Maximo_Write_Data>& write, Write_Outcome outcome) {
                // A new job that Maximo has created is its ticket from now on, in the same place.
                const auto* job = dynamic_cast<const Pending_Write_Data*>(write.get());
                // A creation with the key 7 stands in shown_ as "write 7". Once it is accepted as
                // ticket 1234, that entry becomes "1234", and keep_places finds the ticket's row
                // at the same index. Without the exchange the row would count as new and move to
                // the end.
                if (outcome == Write_Outcome::accepted && job && job->mode == Server_Config::Write_Mode::Create &&
                    !job->Ticketid.isEmpty())
                    if (const qsizetype place = shown_.indexOf(write_identity(job->PK)); place >= 0)
                        shown_[place] = job->Ticketid;
                repaint();
            });
    // Read once for the life of the scene. When opened from a row scene machines_ stays unset,
    // which is distinct from a list without turbines.
    if (!opened_from_a_row_scene())
        machines_ = machine_codes();
    rows_ = std::make_unique<Job_List_Rows>();

    // The advanced search has saved its toggle by now, so the set is never empty.
    const QVariantMap saved = Shared::Get_Filters(saved_set);
    filters.Load_Filters(saved);
    search.Load_Filters(saved);
    // Loading the filters may already have asked for a repaint; this request then joins it, and
    // the list is still built once.
    repaint(true);
}

QStringList Pending_Jobs_Mediator::Get_Data_Types() const {
    return {"DO_Pending"};
}

void Pending_Jobs_Mediator::Data_Update(const Row_List& rows) {
    // The first row stands for the whole batch, which is taken to be of one type. An empty batch
    // changes nothing.
    if (!rows.empty() && dynamic_cast<const DO_Pending*>(rows.front().get()))
        repaint();
}

void Pending_Jobs_Mediator::repaint(bool sorted) {
    // Noted before the early return, so that a sorted request is not lost when an unsorted one is
    // already waiting: repaint() and then repaint(true) in one turn give a single, sorted rebuild.
    sort_ = sort_ || sorted;
    if (std::exchange(repaint_, true))
        return;
    post(this, [this] {
        // Cleared before the rebuild, so that a change reported while it runs posts another one,
        // and so that an exception cannot leave the flag set and block later repaints.
        repaint_ = false;
        try {
            rebuild();
        } catch (const SQLite_Error&) {
            // Logged where it happened. The list keeps what it showed, under a total of 0, until the next change.
        }
    });
}

void Pending_Jobs_Mediator::Reset_Total_Counter() {
    txt_Contador.set_text(word("txt_Total") + '0');
    txt_Contador.set_colour(Theme::ink);
}

void Pending_Jobs_Mediator::filtered(const Quick_Filter& filter) {
    Reset_Total_Counter();
    quick_ = filter;
    repaint(true);
}

void Pending_Jobs_Mediator::rebuild() {
    Reset_Total_Counter();
    std::vector<Job_Criterion> criteria = quick_.criteria;
    criteria.insert(criteria.end(), advanced_.begin(), advanced_.end());
    // Only the jobs of the turbines that the typed turbine text names are read, not all of the device's.
    auto rows = rows_->build(quick_.show_writes ? DAO_Job_List::writes() : std::vector<Pending_Write_Data>{},
                             DAO_Job_List::jobs(rows_->machines_named(quick_.machine_text, machines_), criteria),
                             quick_.machine_text);
    // Taken only once the reads above have succeeded. If they throw, sort_ is still set and the
    // next rebuild sorts.
    const bool sorted = std::exchange(sort_, false);
    if (!sorted)
        keep_places(rows);
    shown_.clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto& row = rows[i];
        // The id is the index in this result. The unsorted branch below relies on it, as it
        // deletes cells by the same numbers.
        row->id = int(i);
        row->onclick = [this](VDO_Pending& clicked) { open(clicked); };
        row->swap_Status_Click = [this](const QString& status, VDO_Pending& clicked) {
            change_status(status, clicked);
        };
        shown_ << identity(*row);
    }
    // If 10 rows are shown and an unsorted rebuild brings 8, places 9 and 8 are deleted, and the
    // new rows take over places 0 to 7. The deletion runs from the end, so the places still to be
    // visited do not shift.
    if (sorted) {
        slh.Clear();
        slh.Add(rows);
    } else {
        // Its keys are places in the list: each place takes its row again where it is, with the list scrolled as
        // it was, and the places past the end go.
        for (int place = slh.GetDataCount() - 1; place >= int(rows.size()); --place)
            slh.Delete(QString::number(place));
        slh.Add(rows);
    }
    // The quick filters alone decide the wording. advanced_ holds a criterion from the start, so
    // counting it would make an unfiltered empty list claim that a filter matched nothing.
    slh.set_text(
        word(quick_.criteria.empty() && quick_.machine_text.isEmpty() ? "txt_No_Pending_Jobs" : "txt_Filter_No_Match"));
    txt_Contador.set_text(word("txt_Total") + QString::number(slh.GetDataCount()));
    txt_Contador.set_colour(Theme::accent);
}

// The prefix keeps keys and tickets apart in shown_: the write with key 12 is "write 12" and
// cannot be taken for ticket "12".
QString Pending_Jobs_Mediator::write_identity(const QString& pk) {
    return "write " + pk;
}

QString Pending_Jobs_Mediator::identity(const VDO_Pending& row) {
    return row.job_id.isEmpty() ? write_identity(row.PK) : row.job_id;
}

void Pending_Jobs_Mediator::keep_places(std::vector<std::shared_ptr<VDO_Pending>>& rows) const {
    // What is new comes after what was shown, in the order in which it came.
    struct Placed {
        qsizetype place;
        std::size_t order;
        std::shared_ptr<VDO_Pending> row;
    };
    std::vector<Placed> placed;
    for (auto& row : rows) {
        // The identity has to be read before the row is moved into placed.
        const qsizetype at = shown_.indexOf(identity(*row));
        // A row that was not shown gets the place just past the last one. With A, B, C shown and
        // C, X, A read, the pairs of place and order are (2,0), (3,1) and (0,2), which gives A, C,
        // X.
        placed.push_back({at < 0 ? shown_.size() : at, placed.size(), std::move(row)});
    }
    // The order is part of the key because std::ranges::sort is not stable; without it new rows,
    // which share one place, could change their sequence.
    std::ranges::sort(placed, {}, [](const Placed& each) { return std::pair(each.place, each.order); });
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = std::move(placed[i].row);
}

void Pending_Jobs_Mediator::open(const VDO_Pending& row) {
    // A queued cancellation cannot be opened.
    if (row.local_data && row.status == Job_Status::cancelled)
        return;
    // The conflict mark counts only for a local write. The kind and the row are put into Shared
    // before the scene changes, so that they are in place when the next one starts.
    Shared::Current_Pending_Enum = !row.local_data   ? Shared::Current_Pending::NORMAL
                                   : row.is_conflict ? Shared::Current_Pending::CONFLICT
                                                     : Shared::Current_Pending::WRITE;
    Shared::Current_VDO_Pending = row;
    Navigation::To_Next_Scene(App_Config::Pending_Job_OT);
}

void Pending_Jobs_Mediator::change_status(const QString& status, VDO_Pending& row) {
    // Copied because the answer comes after this call has returned, when a rebuild may have
    // replaced the row.
    const VDO_Pending chosen = row;
    if (status == Job_Status::cancelled) {
        warning.Set_Panel("txt_Warning_Remove_Pending", true, [this, chosen](const QString& memo) {
            VDO_Pending cancelled = chosen;
            cancelled.memo = memo;
            accept_status(Job_Status::cancelled, cancelled);
        });
        warning.txt_Informacion_Warning.set_text(word("txt_Warning_Cancel_Job").arg(chosen.job_id, chosen.description));
    } else {
        warning.Set_Panel("txt_Warning_Status_Changed", false,
                          [this, status, chosen](const QString&) { accept_status(status, chosen); });
        warning.txt_Informacion_Warning.set_text(
            word("txt_Warning_Status_Of_Job").arg(chosen.job_id, chosen.description, status_text(status)));
    }
}

void Pending_Jobs_Mediator::accept_status(const QString& status, const VDO_Pending& row) {
    // Read again by its ticket, since the row is a copy from before the warning was answered. If
    // the job has gone, nothing is queued and the list is only refreshed.
    const auto job = DAO_Pending::Get_Pending_By_Ticketid(row.job_id);
    if (!job) {
        repaint();
        return;
    }
    DO_Pending changed = *job;
    changed.Status = status;
    // For a cancellation this is the memo that the warning handed over; for another status it is
    // the one the row already had.
    changed.Memo = row.memo;
    if (!changed.Targetstart)
        changed.Targetstart = Date_Time::missing();

    const QString origin = Shared::to_string(Navigation::Get_PJ_Type_By_Scene_Tracker());
    // The linked rows are looked up only for a cancellation; for another status the && stops
    // before the query.
    const bool linked_here = status == Job_Status::cancelled &&
                             !DAO_Row_Pending_Job::Select_Row_Pendings_By_Ticket_Uid(row.ticketuid, origin).empty();
    Maximo_Write_Requests_Manager::Modify_Pending_Request(new_write_key(), changed, materials_of(changed.Ticketid), "y",
                                                          true, linked_here, linked_here ? "" : QString());
    // Not sorted, so the changed job keeps its place: its write has the same ticket and thus the
    // same identity.
    repaint();
}

void Pending_Jobs_Mediator::Btn_Go_To_Conflictos() {
    Shared::conflict_Page = Shared::Conflict_Page::Pending;
    Navigation::To_Next_Scene(App_Config::Pending_Conflict_List);
}

void Pending_Jobs_Mediator::Btn_Cerrar_Pending_OnClick() {
    // Only the location text is removed from the saved set; the other saved filters are not
    // touched here.
    Shared::Remove_Filter("IF_Location_Desc", saved_set);
    Pop_Up_Handler::Create_PopUp_Sin_Boton(word("txt_Cargando"), word("txt_Message_Closing_Screen_Popup"));
    Navigation::To_Previous_Scene();
}
