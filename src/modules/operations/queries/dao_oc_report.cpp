/*
 * Reads and writes the stored reports, phases, steps and image records, and turns report headers
 * into the views that lists show. DOs_To_VDOs builds those views: it drops reports whose turbine
 * is not stored, then Progress_Sources fetches the phases and steps of the rest, and
 * describe_progress works out a counter and a phase text for each. Functions that return plain
 * rows skip all of that. The deletes here touch one table at a time, and steps and images are
 * found through their phases, so whoever removes a whole report must mind the order of the calls.
 */
#include "modules/operations/queries/dao_oc_report.h"

#include "core/rows/column_of.h"
#include "core/words.h"
#include "modules/assets/queries/asset_lookups.h"
#include "modules/operations/queries/tables.h"
#include "sync/binaries/dao_binary.h"

#include <QHash>
#include <QSet>

#include <tuple>

namespace {

auto headers() {
    return operations_db().Table<DO_OC_Report_Header>();
}
auto groups() {
    return operations_db().Table<DO_OC_Report_Group>();
}
auto steps() {
    return operations_db().Table<DO_OC_Report_Row>();
}
auto photos() {
    return operations_db().Table<DO_OC_Report_Row_Photo>();
}

// Status columns hold the enum's numeric value, so renumbering an enumerator would change the
// meaning of rows already stored.
int number(Repository_Status status) {
    return static_cast<int>(status);
}

// Whitespace alone counts as blank, so a comment of a few spaces does not mark a step as not done.
bool blank(const QString& text) {
    return text.trimmed().isEmpty();
}

const QString in_progress = "report_status_uid IN (?)";
// Built on each call, so the Shared values are read when a query runs and not while this file's
// constants are being initialised.
QStringList in_progress_states() {
    return {Shared::Report_Status_Commissioning, Shared::Report_Status_Discharge};
}
QStringList finished_states() {
    return {Shared::Report_Status_Finished_OK, Shared::Report_Status_Finished_No_OK};
}

// The text ends in a space because callers append to it directly, either in_step_order or a
// further AND condition. The inner join leaves out steps whose phase is not stored.
const QString rows_of_report = "SELECT DO_OC_Report_Row.* FROM DO_OC_Report_Row INNER JOIN DO_OC_Report_Group "
                               "ON DO_OC_Report_Group.report_group_uid = DO_OC_Report_Row.report_group_uid "
                               "WHERE DO_OC_Report_Group.report_header_uid = ? ";
const QString in_step_order = "ORDER BY DO_OC_Report_Group.report_group_order, DO_OC_Report_Row.report_row_order";

// Climbs from the step to its phase and from there to the header, since a step row names its phase
// and not its report.
const QString header_of_step =
    "SELECT * FROM DO_OC_Report_Header "
    "INNER JOIN DO_OC_Report_Group ON DO_OC_Report_Group.report_header_uid = DO_OC_Report_Header.report_header_uid "
    "INNER JOIN DO_OC_Report_Row ON DO_OC_Report_Row.report_group_uid = DO_OC_Report_Group.report_group_uid "
    "WHERE DO_OC_Report_Row.report_row_uid = ?";

/// Read from the headers' table, whatever the row class.
template <class Row>
std::vector<Row> headers_where(const QString& condition, const auto&... args) {
    // The condition becomes part of the SQL text, so it should be fixed text with a ? for each
    // value, and the values follow in args in the same order.
    return operations_db().Query<Row>("SELECT * FROM DO_OC_Report_Header WHERE " + condition, args...);
}

/// Of that wind farm and turbine; an empty uid does not filter.
template <class Row>
std::vector<Row> of_place(const QString& machine_uid, const QString& deployment_uid, const QStringList& states) {
    // Each uid is bound twice, once for the test that switches the filter off and once for the
    // comparison. The bindings follow the SQL, with the deployment before the machine, which is
    // the reverse of the parameter order.
    return headers_where<Row>(
        "report_status_uid IN (?) AND (? = '' OR deployment_uid = ?) AND (? = '' OR machine_uid = ?)", states,
        deployment_uid, deployment_uid, machine_uid, machine_uid);
}

QStringList ids_of(const std::vector<int>& ids) {
    QStringList texts;
    for (const int id : ids)
        texts += QString::number(id);
    return texts;
}

template <class Row>
std::vector<Row> of_documents(const std::vector<int>& repository_ids) {
    // The document is taken from the template's repository_id, not from the header's own. A report
    // whose template is no longer stored therefore drops out of the join; Get_Headers_Sent adds
    // such reports back separately. The report's state is no condition here, so callers get
    // finished and unfinished ones alike.
    return operations_db().Query<Row>(
        "SELECT DO_OC_Report_Header.* FROM DO_OC_Report_Header INNER JOIN DO_OC_Template_Header "
        "ON DO_OC_Report_Header.template_header_uid = DO_OC_Template_Header.template_header_uid "
        "WHERE DO_OC_Template_Header.repository_id IN (?)",
        ids_of(repository_ids));
}

/// What a step counter reads of a step: not its description, nor its image.
struct Step_Progress {
    // The fields match the columns that Progress_Sources selects by name. A counter that needs
    // another column needs it added both here and in that query.
    RECORD_BEGIN(Step_Progress);
    FIELD(QString, report_row_uid);
    FIELD(QString, report_group_uid);
    FIELD(int, report_row_order, .tolerant = true);
    FIELD(bool, completed, .tolerant = true);
    FIELD(bool, report_row_accomplished, .tolerant = true);
    FIELD(QString, report_row_comment);
    FIELD(QString, following_row_uid);
    RECORD_END();
};
using Steps_Progress = std::vector<Step_Progress>;

/// Where the report stands: the step counter and the phase.
void describe_progress(VDO_OC_Report_Header& header, const Steps_Progress& rows, int group_count) {
    const int count = int(rows.size());
    // A step with a comment is one that was not done, the same rule that fills not_done in the
    // step views.
    const bool any_not_done = std::ranges::any_of(rows, [](const auto& row) { return !blank(row.report_row_comment); });
    const bool any_following = std::ranges::any_of(rows, [](const auto& row) { return !blank(row.following_row_uid); });

    // Both are indexes into rows, which must already be in step order across the phases. They stay
    // -1 when no step qualifies.
    int last_completed = -1;
    int jump_from = -1;
    for (int i = 0; i < count; ++i) {
        if (!rows[i].completed)
            continue;
        last_completed = i;
        // Overwritten on each match, so the latest completed step that was not accomplished
        // decides where the report jumps to.
        if (!rows[i].report_row_accomplished)
            jump_from = i;
    }
    int position = last_completed;
    // Jumps matter only when some step has a comment and some step names a following one. The
    // position is then the index of the step that jump_from leads to. It stays -1 when there is no
    // such jump, or when the uid named matches no step of the report, and the counter then goes by
    // the last completed step alone.
    if (any_not_done && any_following) {
        position = -1;
        if (jump_from >= 0)
            for (int i = 0; i < count; ++i)
                if (rows[i].report_row_uid == rows[jump_from].following_row_uid) {
                    position = i;
                    break;
                }
    }
    // A jump target beyond the last completed step is the current step; otherwise the count goes
    // on from the last completed one. Take six steps in an unfinished report, where step 1
    // (counting from 0) was completed but not accomplished, has a comment and leads to step 4.
    // Then last_completed is 1 and position 4, so current is 4. Once step 4 is completed too, both
    // are 4 and current becomes 5.
    int current = last_completed < position ? position : last_completed + (header.finished() ? 2 : 1);
    // In an unfinished report with all 5 steps completed, last_completed is 4 and current comes to
    // 5, one past the last index, so it is brought back to 4.
    if (current == count)
        current = count - 1;
    header.total_rows = QString::number(count);
    header.actual_Row_Number = QString::number(current);

    // The phase changes where two steps in a row belong to different groups; the last such change counts.
    std::optional<QString> before;
    // Starts from the phase of the last completed step, which stands only when all the steps
    // belong to one phase; a change found below replaces it.
    std::optional<QString> after =
        last_completed >= 0 ? std::optional(rows[last_completed].report_group_uid) : std::nullopt;
    bool changed = false;
    for (int i = 1; i < count; ++i)
        if (rows[i].report_group_uid != rows[i - 1].report_group_uid) {
            before = rows[i - 1].report_group_uid;
            after = rows[i].report_group_uid;
            changed = true;
        }
    if (!changed)
        before.reset();
    // Where the steps span two phases, before and after always differ, so the status decides:
    // discharge gives the discharge text, other states the service one. Where several phases are
    // stored but the steps all lie in one, before is empty, and the service text needs at least
    // one completed step. A report with a single phase always gets the discharge text.
    const bool in_service =
        group_count != 1 && header.report_status_uid != Shared::Report_Status_Discharge && before != after;
    header.report_group_description = word(in_service ? "txt_OC_On_Service" : "txt_OC_On_Discharge");
}

/// What the counters of these reports read, fetched for all of them at once: a list costs the same few queries
/// however many reports it shows.
struct Progress_Sources {
    explicit Progress_Sources(const std::vector<VDO_OC_Report_Header>& headers) {
        QStringList header_uids;
        header_uids.reserve(qsizetype(headers.size()));
        for (const VDO_OC_Report_Header& header : headers)
            header_uids += header.report_header_uid;
        // Fetched without an order, because the steps are first gathered by phase and then sorted
        // within each one below.
        auto rows = operations_db().Query<Step_Progress>(
            "SELECT DO_OC_Report_Row.report_row_uid, DO_OC_Report_Row.report_group_uid, "
            "DO_OC_Report_Row.report_row_order, DO_OC_Report_Row.completed, DO_OC_Report_Row.report_row_accomplished, "
            "DO_OC_Report_Row.report_row_comment, DO_OC_Report_Row.following_row_uid "
            "FROM DO_OC_Report_Row INNER JOIN DO_OC_Report_Group "
            "ON DO_OC_Report_Group.report_group_uid = DO_OC_Report_Row.report_group_uid "
            "WHERE DO_OC_Report_Group.report_header_uid IN (?)",
            header_uids);
        QHash<QString, Steps_Progress> steps_of_group;
        for (Step_Progress& row : rows)
            steps_of_group[row.report_group_uid].push_back(std::move(row));

        // Each report's steps in step order: its groups in turn, each group's steps in theirs.
        const auto groups_in_order = operations_db().Query<DO_OC_Report_Group>(
            "SELECT report_group_uid, report_header_uid FROM DO_OC_Report_Group WHERE report_header_uid IN (?) "
            "ORDER BY report_header_uid, report_group_order, report_group_uid",
            header_uids);
        for (const DO_OC_Report_Group& group : groups_in_order) {
            // Counted before the steps are looked up, so a phase without steps still counts
            // towards the number that describe_progress tests against 1.
            ++group_counts_[group.report_header_uid];
            const auto found = steps_of_group.find(group.report_group_uid);
            if (found == steps_of_group.end())
                continue;
            // The uid breaks ties between steps with the same order number, so the counter does
            // not shift from one reading to the next.
            std::ranges::sort(*found, [](const Step_Progress& a, const Step_Progress& b) {
                return std::tie(a.report_row_order, a.report_row_uid) < std::tie(b.report_row_order, b.report_row_uid);
            });
            // Phases arrive in order, so appending yields the report's full step order. With phase
            // A holding orders 1 and 2 and phase B holding 1 and 2, the result is A1, A2, B1, B2.
            // The steps are moved out, which leaves the entries in steps_of_group unusable
            // afterwards.
            Steps_Progress& steps = steps_[group.report_header_uid];
            steps.insert(steps.end(), std::make_move_iterator(found->begin()), std::make_move_iterator(found->end()));
        }
    }

    // A report without stored steps is described from an empty list, and one without phases from a
    // count of 0, so such headers still get their texts.
    void describe(VDO_OC_Report_Header& header) const {
        static const Steps_Progress none;
        const auto steps = steps_.constFind(header.report_header_uid);
        describe_progress(header, steps == steps_.cend() ? none : *steps,
                          group_counts_.value(header.report_header_uid));
    }

private:
    QHash<QString, Steps_Progress> steps_;
    QHash<QString, int> group_counts_;
};

} // namespace

namespace DAO_OC_Report_Header {

Report_Headers Select_Report_Headers() {
    return headers().ToList();
}

int Count_Report_Headers() {
    return headers().Count();
}

std::optional<DO_OC_Report_Header> Select_Report_Header_By_Uid_Do(const QString& report_header_uid) {
    return headers().Where_Key(report_header_uid).FirstOrDefault();
}

// Unlike the plain-row version, this also gives nothing when the report is stored but its turbine
// is not, because DOs_To_VDOs drops it.
std::optional<VDO_OC_Report_Header> Select_Report_Header_By_Uid_Vdo(const QString& report_header_uid) {
    auto views = DOs_To_VDOs(headers_where<VDO_OC_Report_Header>("report_header_uid = ?", report_header_uid));
    if (views.empty())
        return std::nullopt;
    return std::move(views.front());
}

// Compares the work order code, which several reports may share, hence a list.
Report_Headers Select_Report_Header_By_Report_Header_Explanation(const QString& workorder_code) {
    return headers().Where("workorder_code = ?", workorder_code).ToList();
}

Report_Headers Select_Report_Header_Status_By_Status_Uid(Repository_Status other_than) {
    // IS NOT also matches rows whose status is null; with <> they would be left out, since a
    // comparison with null is never true.
    return headers().Where("repository_group_status IS NOT ?", number(other_than)).ToList();
}

std::optional<DO_OC_Report_Header> Select_Report_Header_By_Report_Row_Uid_Do(const QString& report_row_uid) {
    return operations_db().First<DO_OC_Report_Header>(header_of_step, report_row_uid);
}

QStringList Select_Template_Header_Uid_By_Commisioning_Discharging() {
    return column_of(headers().Where(in_progress, in_progress_states()).ToList(),
                     &DO_OC_Report_Header::template_header_uid);
}

// Goes from the report to its turbine and then to the code. An empty result does not tell whether
// the report or the turbine was missing.
std::optional<QString> Get_Machine_Code_By_Header_Uid(const QString& report_header_uid) {
    const auto header = Select_Report_Header_By_Uid_Do(report_header_uid);
    if (!header)
        return std::nullopt;
    const auto machine = DAO_KEL::Select_Machine_By_Uid(header->machine_uid);
    if (!machine)
        return std::nullopt;
    return machine->Machine_Code;
}

// Removes the header row alone. Phases, steps, image records and images stay;
// DAO_OC::Delete_OC_By_Report_Header_Uid is the call for a whole report.
void Delete_Report_Header_By_Uid(const QString& report_header_uid) {
    headers().Where_Key(report_header_uid).Delete();
}

void Update_Report_Header_Pending(bool pending, const QString& report_header_uid) {
    headers().Where_Key(report_header_uid).Set("pending = ?", pending);
}

void Update_Report_Header_ID(int report_header_id, const QString& report_header_uid) {
    headers().Where_Key(report_header_uid).Set("report_header_id = ?", report_header_id);
}

void Update_Report_Header_Status_By_Report_Header_Uid(const QString& report_header_uid, Repository_Status status) {
    headers().Where_Key(report_header_uid).Set("repository_group_status = ?", number(status));
}

namespace {

/// Each with its turbine's code; those of turbines no longer stored are left out.
void keep_stored_turbines(std::vector<VDO_OC_Report_Header>& views) {
    // Most reports share a few turbines: each is read once.
    QHash<QString, std::optional<QString>> machine_codes;
    // A turbine that is not stored is remembered as an empty optional, so it too is looked up
    // once. Forty reports on three turbines cost three reads.
    const auto machine_code = [&](const QString& machine_uid) {
        auto found = machine_codes.find(machine_uid);
        if (found == machine_codes.end()) {
            const auto machine = DAO_KEL::Select_Machine_By_Uid(machine_uid);
            found = machine_codes.insert(machine_uid, machine ? std::optional(machine->Machine_Code) : std::nullopt);
        }
        return *found;
    };
    std::erase_if(views, [&](VDO_OC_Report_Header& view) {
        const auto code = machine_code(view.machine_uid);
        if (code)
            view.machine_code = *code;
        return !code;
    });
}

} // namespace

std::vector<VDO_OC_Report_Header> DOs_To_VDOs(std::vector<VDO_OC_Report_Header> views) {
    // The filter comes first, so no steps are fetched for reports that are about to be dropped,
    // and the early return avoids querying for an empty list of uids. The order of the remaining
    // views is kept.
    keep_stored_turbines(views);
    if (views.empty())
        return views;
    const Progress_Sources sources(views);
    for (VDO_OC_Report_Header& view : views)
        sources.describe(view);
    return views;
}

std::vector<VDO_OC_Report_Header> Select_Report_Header_InProgress_By_Deployment_Machine(const QString& machine_uid,
                                                                                        const QString& deployment_uid) {
    return DOs_To_VDOs(of_place<VDO_OC_Report_Header>(machine_uid, deployment_uid, in_progress_states()));
}

// Finished reports whose work order was refused come first, followed by those in commissioning or
// discharge. The views get their turbine's code but not the step counter or phase text, as this
// path does not go through DOs_To_VDOs.
std::vector<VDO_OC_Report_Header> Select_Report_Headers_Listed_In_Progress(const QString& machine_uid,
                                                                           const QString& deployment_uid) {
    auto views = of_place<VDO_OC_Report_Header>(machine_uid, deployment_uid, finished_states());
    std::erase_if(views,
                  [](const VDO_OC_Report_Header& view) { return view.wo_validated != DO_OC_Report_Header::invalid; });
    for (VDO_OC_Report_Header& view : of_place<VDO_OC_Report_Header>(machine_uid, deployment_uid, in_progress_states()))
        views.push_back(std::move(view));
    keep_stored_turbines(views);
    return views;
}

Report_Headers Select_Report_Header_Finished_By_Deployment_Machine(const QString& machine_uid,
                                                                   const QString& deployment_uid) {
    // Plain rows, so reports whose turbine is no longer stored are included; the view version
    // below leaves them out.
    return of_place<DO_OC_Report_Header>(machine_uid, deployment_uid, finished_states());
}

std::vector<VDO_OC_Report_Header>
Select_Report_Header_Vdo_Finished_By_Deployment_Machine(const QString& machine_uid, const QString& deployment_uid) {
    return DOs_To_VDOs(of_place<VDO_OC_Report_Header>(machine_uid, deployment_uid, finished_states()));
}

std::vector<VDO_OC_Report_Header> Select_Report_Headers_By_Template_Uids(const QStringList& template_header_uids) {
    return DOs_To_VDOs(headers_where<VDO_OC_Report_Header>("template_header_uid IN (?)", template_header_uids));
}

std::vector<VDO_OC_Report_Header> Select_Report_Header_By_Repository_Ids_In_Progress(const std::vector<int>& ids) {
    return DOs_To_VDOs(of_documents<VDO_OC_Report_Header>(ids));
}

Report_Headers Select_Report_Header_By_Repository_Ids_Sent(const std::vector<int>& ids) {
    return of_documents<DO_OC_Report_Header>(ids);
}

std::vector<VDO_OC_Report_Header> Select_Report_Header_Uid_By_Commisioning_Discharging() {
    return DOs_To_VDOs(headers_where<VDO_OC_Report_Header>(in_progress, in_progress_states()));
}

Report_Headers Select_Report_Header_Uid_Finished() {
    return headers().Where("report_status_uid IN (?)", finished_states()).ToList();
}

// Gathers finished reports from two sources: those whose template belongs to one of the given
// documents, and those whose document or template is gone, whatever ids were asked for. Selection
// goes by the finished state, not by any upload status.
Report_Headers Get_Headers_Sent(const std::vector<int>& repository_ids) {
    Report_Headers found = Select_Report_Header_By_Repository_Ids_Sent(repository_ids);

    // Those whose document or template is no longer on the device.
    const auto stored_ids = database(App_Config::DB_KEL).Query<int>("SELECT Repository_id FROM DO_KEL_repository");
    const QSet<int> documents(stored_ids.begin(), stored_ids.end());
    const auto template_uids = operations_db().Query<QString>("SELECT template_header_uid FROM DO_OC_Template_Header");
    const QSet<QString> templates(template_uids.begin(), template_uids.end());
    for (DO_OC_Report_Header& header : Select_Report_Header_Uid_Finished())
        if (!documents.contains(header.repository_id) || !templates.contains(header.template_header_uid))
            found.push_back(std::move(header));

    // The finished test matters for the reports found by document id, which come in any state; the
    // added ones are finished already. The turbine test applies to both.
    std::erase_if(found, [](const DO_OC_Report_Header& header) {
        return !header.finished() || !DAO_KEL::Select_Machine_By_Uid(header.machine_uid);
    });
    return found;
}

} // namespace DAO_OC_Report_Header

namespace DAO_OC_Report_Group {

std::optional<DO_OC_Report_Group> Select_Report_Group_By_Report_Group_Uid(const QString& report_group_uid) {
    return groups().Where_Key(report_group_uid).FirstOrDefault();
}

// The phases come in no set order; a caller that needs report_group_order must sort them.
Report_Groups Select_Report_Group_By_Report_Header_Uid(const QString& report_header_uid) {
    return groups().Where("report_header_uid = ?", report_header_uid).ToList();
}

// Run this after Delete_Report_Row_By_Report_Header_Uid. That delete finds the steps through these
// phase rows, so the other way round it would match nothing and leave the steps stored.
void Delete_Report_Group_By_Report_Header_Uid(const QString& report_header_uid) {
    groups().Where("report_header_uid = ?", report_header_uid).Delete();
}

} // namespace DAO_OC_Report_Group

namespace DAO_OC_Report_Row {

QStringList Select_All_Report_Rows_Uids() {
    return texts_of(operations_db(), "SELECT report_row_uid FROM DO_OC_Report_Row");
}

Report_Rows Select_Report_Rows_By_Header_Report_Uid_Do(const QString& report_header_uid) {
    return operations_db().Query<DO_OC_Report_Row>(rows_of_report + in_step_order, report_header_uid);
}

// Joins three reads in memory: the steps, their image records, and the image contents from the
// binaries' own database. The number of queries does not grow with the number of steps.
std::vector<VDO_OC_Report_Row> Select_Report_Rows_By_Header_Report_Uid_Vdo(const QString& report_header_uid) {
    auto rows = operations_db().Query<VDO_OC_Report_Row>(rows_of_report + in_step_order, report_header_uid);
    QStringList photo_uids;
    for (const VDO_OC_Report_Row& row : rows)
        if (!blank(row.photo_uid))
            photo_uids += row.photo_uid;
    // An image counts only where its record is stored too.
    const auto records = photos().Where("binary_uid IN (?)", photo_uids).ToList();
    QSet<QString> recorded;
    for (const DO_OC_Report_Row_Photo& record : records)
        recorded.insert(record.binary_uid);
    QHash<QString, QByteArray> images;
    if (!recorded.isEmpty())
        for (DO_Binary& binary :
             DAO_Binary::Select_Binaries_By_Uids(recorded.values(), App_Config::DB_Instruction_Binary))
            images.insert(binary.Binary_uid, std::move(binary.Binary));
    for (VDO_OC_Report_Row& row : rows) {
        // The step's signature flag decides which of the two image fields is filled. The contents
        // are copied, not moved, so two steps that name the same image both get it. Where the
        // record or the contents are missing, the step is still returned, without an image.
        if (const auto image = images.constFind(row.photo_uid); image != images.cend()) {
            (row.signature ? row.binary_signature : row.binary_photo) = *image;
            row.binary_Uid = row.photo_uid;
        }
        row.not_done = !blank(row.report_row_comment);
    }
    return rows;
}

// The second uid is matched against the phase's type, and only completed steps are returned.
// Ordering by step alone suffices while the report has one phase of that type.
Report_Rows Select_Report_Rows_By_Header_Report_Uid_Do_By_Status_Uid(const QString& report_header_uid,
                                                                     const QString& template_group_type_uid) {
    return operations_db().Query<DO_OC_Report_Row>(
        rows_of_report + "AND DO_OC_Report_Group.template_group_type_uid = ? AND DO_OC_Report_Row.completed = 1 "
                         "ORDER BY DO_OC_Report_Row.report_row_order",
        report_header_uid, template_group_type_uid);
}

// Takes the first completed step by step order, not the earliest date. If step 1 is not completed,
// step 2 started at 09:00 and step 3 at 08:00, the result is 09:00.
QString Select_Phase_Start_Date(const QString& report_header_uid, const QString& template_group_type_uid) {
    return operations_db().Scalar<QString>(
        "SELECT DO_OC_Report_Row.start_date FROM DO_OC_Report_Row INNER JOIN DO_OC_Report_Group "
        "ON DO_OC_Report_Group.report_group_uid = DO_OC_Report_Row.report_group_uid "
        "WHERE DO_OC_Report_Group.report_header_uid = ? AND DO_OC_Report_Group.template_group_type_uid = ? "
        "AND DO_OC_Report_Row.completed = 1 ORDER BY DO_OC_Report_Row.report_row_order LIMIT 1",
        report_header_uid, template_group_type_uid);
}

std::optional<DO_OC_Report_Row> Select_Report_Row_By_Report_Row_Uid(const QString& report_row_uid) {
    return steps().Where_Key(report_row_uid).FirstOrDefault();
}

// A plain count, which differs from the position describe_progress gives once steps are skipped:
// with steps 0, 1 and 4 completed this is 3, while the counter has moved past 4.
int Count_Completed_Rows(const QString& report_header_uid) {
    return operations_db().Scalar<int>(
        "SELECT COUNT(*) FROM DO_OC_Report_Row INNER JOIN DO_OC_Report_Group "
        "ON DO_OC_Report_Group.report_group_uid = DO_OC_Report_Row.report_group_uid "
        "WHERE DO_OC_Report_Group.report_header_uid = ? AND DO_OC_Report_Row.completed = 1",
        report_header_uid);
}

// Changes every step that uses this illustration, in whichever report it stands, as the image is
// shared through the template.
void Update_Report_Row_Status_By_Template_Row_Img(const QString& template_row_img, Repository_Status status) {
    steps().Where("template_row_img = ?", template_row_img).Set("repository_status = ?", number(status));
}

void Update_Report_Row_Repository_Status_By_Report_Row(const QString& report_row_uid, Repository_Status status) {
    steps().Where_Key(report_row_uid).Set("repository_status = ?", number(status));
}

void Update_Report_Row_Pending(const QString& report_row_uid, bool pending) {
    steps().Where_Key(report_row_uid).Set("pending = ?", pending);
}

void Delete_Report_Row_By_Report_Header_Uid(const QString& report_header_uid) {
    // A step row holds its phase's uid but not its report's, hence the subquery, which needs the
    // phases to be still in place.
    steps()
        .Where("report_group_uid IN (SELECT report_group_uid FROM DO_OC_Report_Group WHERE report_header_uid = ?)",
               report_header_uid)
        .Delete();
}

} // namespace DAO_OC_Report_Row

namespace DAO_OC_Report_Row_Photo {

Report_Photos Select_Report_Row_Photo_By_Report_Row_Uid(const QString& report_row_uid) {
    return photos().Where("report_row_uid = ?", report_row_uid).ToList();
}

// Runs one query per step and keeps the order of the given rows. For a whole report,
// Select_Report_Row_Photo_By_Report_Header_Uid needs a single query.
Report_Photos Select_Report_Row_Photos_By_Report_Uid_Lst(const Report_Rows& rows) {
    Report_Photos found;
    for (const DO_OC_Report_Row& row : rows)
        for (DO_OC_Report_Row_Photo& photo : Select_Report_Row_Photo_By_Report_Row_Uid(row.report_row_uid))
            found.push_back(std::move(photo));
    return found;
}

std::optional<DO_OC_Report_Row_Photo> Select_Report_Row_Photo_By_Binary_Uid(const QString& binary_uid) {
    return photos().Where_Key(binary_uid).FirstOrDefault();
}

Report_Photos Select_Report_Row_Photo_By_Report_Header_Uid(const QString& report_header_uid) {
    // Follows the photo_uid that the step holds, whereas the lookup by step uses the record's own
    // report_row_uid. A record that names a step which now points to another image is found by
    // that lookup and not by this one. Steps and phases must still be stored, so read these
    // records before deleting either.
    return operations_db().Query<DO_OC_Report_Row_Photo>(
        "SELECT DO_OC_Report_Row_Photo.* FROM DO_OC_Report_Row_Photo "
        "INNER JOIN DO_OC_Report_Row ON DO_OC_Report_Row.photo_uid = DO_OC_Report_Row_Photo.binary_uid "
        "INNER JOIN DO_OC_Report_Group ON DO_OC_Report_Group.report_group_uid = DO_OC_Report_Row.report_group_uid "
        "WHERE DO_OC_Report_Group.report_header_uid = ?",
        report_header_uid);
}

void Update_Report_Row_Photo_Status_By_Binary_Uid(const QString& binary_uid, Repository_Status status) {
    photos().Where_Key(binary_uid).Set("repository_status = ?", number(status));
}

// Removes the record only; the image contents lie in the binaries' database and are not touched
// here.
void Delete_Report_Row_Photo_By_Binary_Uid(const QString& binary_uid) {
    photos().Where_Key(binary_uid).Delete();
}

} // namespace DAO_OC_Report_Row_Photo
