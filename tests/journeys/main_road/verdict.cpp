/*
 * Holds what the server ended up with against what the journey entered, and sorts the differences
 * into things lost and things doubled, each list under its kind of work. The checks in this code
 * read the answers, the photos, the earlier visit and the close straight from the backend's rows;
 * other namespaces judge the rest and hand back a `Losses` of their own. `verdict` merges them
 * all, states its expectations and returns the sum. `Losses` can also be counted, printed as one
 * line, and saved to JSON and read back.
 */
#include "journeys/main_road/verdict.h"

#include "core/modules.h"
#include "core/shared.h"
#include "journeys/main_road/checklist_verdict.h"
#include "journeys/main_road/conflict_task.h"
#include "journeys/main_road/contents.h"
#include "journeys/main_road/desk_answers.h"
#include "journeys/main_road/disabled_report.h"
#include "journeys/main_road/download_verdict.h"
#include "journeys/main_road/in_flight.h"
#include "journeys/main_road/job_photo_task.h"
#include "journeys/main_road/job_task.h"
#include "journeys/main_road/journal_bodies.h"
#include "journeys/main_road/notice_task.h"
#include "journeys/main_road/offline_login.h"
#include "journeys/main_road/operation_round.h"
#include "journeys/main_road/record_check.h"
#include "journeys/main_road/request_headers.h"
#include "journeys/main_road/resends.h"
#include "journeys/main_road/rows.h"
#include "journeys/main_road/safety_round.h"
#include "journeys/main_road/support_tasks.h"
#include "journeys/main_road/user_change.h"
#include "journeys/main_road/whole_records.h"
#include "net/unsent/unsent_work.h"
#include "support/journey/capture.h"

#include <QImage>
#include <QRegularExpression>

using nlohmann::json;
using Record_Check::text;
using testing::_;
using testing::Each;
using testing::IsEmpty;
using testing::Pair;

namespace {

// Takes the whole table and drops what does not match, comparing as text: a row stays only if
// `member` equals `value` and `enabled` reads "1". Rows that the server keeps but has disabled
// therefore count as gone for the callers.
std::vector<json> enabled_rows(Test_Backend& backend, const QString& table, const char* member, const QString& value) {
    std::vector<json> rows = backend.rows(table);
    std::erase_if(rows, [&](const json& row) { return text(row, member) != value || text(row, "enabled") != "1"; });
    return rows;
}

/// The server keeps one row for each question: an answer is never there twice.
QStringList lost_answers(Test_Backend& backend) {
    QStringList lost;
    // One differing field is enough to lose an answer, and it is listed once however many of the
    // three differ.
    for (const auto& [uid, value, comment] : Safety_Round::answers) {
        const json row = backend.row("checklist_rows", "answer_row_uid", uid);
        if (text(row, "answer_value_1") != value || text(row, "answer_category_1") != Colour::green ||
            text(row, "answer_comment") != comment)
            lost << "the answer " + uid;
    }
    return lost;
}

/// Each photo of the extinguisher once, with its picture.
void judge_photos(Test_Backend& backend, Losses& losses) {
    const auto rows = enabled_rows(backend, "checklist_photos", "answer_row_uid", Demo::extinguisher);
    for (const Safety_Round::Photo& photo : Safety_Round::photos) {
        const auto is_it = [&](const json& row) { return text(row, "answer_row_photo_name") == photo.name + ".jpg"; };
        const auto copies = std::ranges::count_if(rows, is_it);
        // One good copy is enough. With two rows of the same name, one of them holding a damaged
        // picture, the photo is not lost but is doubled, "there 2 times"; with no row at all it is
        // lost and not doubled.
        const bool whole = std::ranges::any_of(rows, [&](const json& row) {
            return is_it(row) &&
                   Record_Check::unlike(Rows::stored_picture(backend, text(row, "answer_row_photo_uid"), "JPEG"),
                                        Samples::photo(photo.size))
                       .isEmpty();
        });
        if (!whole)
            losses.lost["photos"] << "the photo " + photo.name;
        if (copies > 1)
            losses.doubled["photos"] << QString("the photo %1, there %2 times").arg(photo.name).arg(copies);
    }
    // Enabled rows whose name matches none of her photos. However many there are, they make a
    // single entry: three strangers raise `doubled_count` by one.
    const auto strangers = std::ranges::count_if(rows, [](const json& row) {
        return std::ranges::none_of(Safety_Round::photos, [&](const Safety_Round::Photo& photo) {
            return text(row, "answer_row_photo_name") == photo.name + ".jpg";
        });
    });
    if (strangers > 0)
        losses.doubled["photos"] << QString("%1 photos of the extinguisher that she never took").arg(strangers);
}

/// What the correction of the descender took away, and the server still has, is lost.
void judge_earlier_visit(Test_Backend& backend, Losses& losses) {
    const json row = backend.row("checklist_rows", "answer_row_uid", Safety_Round::descender_use);
    if (!text(row, "answer_value_1").isEmpty() || !text(row, "answer_category_1").isEmpty())
        losses.lost["answers"] << "the emptying of " + Safety_Round::descender_use;
    // The photo's row may still exist, as long as it is no longer enabled.
    if (!enabled_rows(backend, "checklist_photos", "answer_row_uid", Safety_Round::descender_use).empty())
        losses.lost["photos"] << "the withdrawal of the " + Safety_Round::earlier_photo;
}

bool is_closed(Test_Backend& backend) {
    const json header = backend.row("checklists", "answer_header_uid", Demo::safety.uid);
    return text(header, "answer_header_status_uid") == Shared::Answer_Header_Status_Uid_Cerrado;
}

} // namespace

// Names the kinds that still have something to send, not how many things each has. It asks what
// the modules registered, so it needs no list of its own.
QStringList unsent_on_device() {
    QStringList unsent;
    for (const Unsent_Work& work : Modules::all<Unsent_Work>()) {
        for (const Unsent_Kind& kind : work.kinds) {
            if (kind.count() > 0)
                unsent << kind.name;
        }
    }
    return unsent;
}

// Also the order in which `counts` prints them.
const QStringList Losses::kinds{"answers",  "photos",    "signatures", "jobs",     "reports",
                                "requests", "incidents", "notices",    "downloads"};

namespace {

// Adds up the entries, not the kinds: a kind may be present with an empty list, as "answers" is
// after a verdict that found nothing wrong.
int count_of(const std::map<QString, QStringList>& things) {
    int count = 0;
    for (const auto& [kind, named] : things)
        count += int(named.size());
    return count;
}

} // namespace

int Losses::lost_count() const {
    return count_of(lost);
}

int Losses::doubled_count() const {
    return count_of(doubled);
}

// Appends without looking for repeats, so a thing that two judges report is counted twice.
Losses& Losses::operator+=(const Losses& other) {
    for (const auto& [kind, named] : other.lost)
        lost[kind] += named;
    for (const auto& [kind, named] : other.doubled)
        doubled[kind] += named;
    return *this;
}

// Known kinds are printed even at zero, so the line keeps its shape: two lost answers give
// "answers=2 photos=0 ..." through to "downloads=0". An unknown kind follows only if it has
// entries, with white space and equals signs turned into underscores, so that the line can still
// be split at spaces and "=".
QString Losses::counts(const std::map<QString, QStringList>& things) {
    QStringList counted;
    for (const QString& kind : kinds) {
        const auto found = things.find(kind);
        counted << kind + '=' + QString::number(found == things.end() ? 0 : found->second.size());
    }
    // A thing of no known kind is counted all the same, under its own.
    for (const auto& [kind, named] : things)
        if (!kinds.contains(kind) && !named.isEmpty())
            counted << QString(kind).replace(QRegularExpression("[\\s=]"), "_") + '=' + QString::number(named.size());
    return counted.join(' ');
}

json Losses::to_json() const {
    return {{"lost", lost}, {"doubled", doubled}};
}

Losses Losses::from_json(const json& saved) {
    Losses losses;
    // The pairs hold pointers, so that the loop fills `losses` itself. A member that is absent
    // leaves its map empty.
    for (const auto& [member, things] : {std::pair{"lost", &losses.lost}, std::pair{"doubled", &losses.doubled}})
        if (saved.contains(member))
            *things = saved[member].get<std::map<QString, QStringList>>();
    return losses;
}

// The expectations do not stop the function, so the caller gets the losses even when the test has
// failed.
Losses verdict(Test_Backend& backend) {
    Losses losses;
    losses.lost["answers"] += lost_answers(backend);
    judge_photos(backend, losses);
    judge_earlier_visit(backend, losses);
    if (!is_closed(backend))
        losses.lost["answers"] << "the close";
    losses += judge_checklist_contents(backend);
    losses += Job_Task::judge(backend);
    losses += Support_Tasks::judge(backend);
    losses += Notice_Task::judge(backend);
    losses += Conflict_Task::judge(backend);
    losses += Operation_Round::lost_on_server(backend);
    losses += Disabled_Report::judge(backend);
    losses += User_Change::judge(backend);
    // This judge is handed what has been gathered so far, so its place matters: a judge moved from
    // above to below it would no longer be seen by it.
    losses += Resends::judge(backend, losses);
    losses += In_Flight::judge(backend);
    losses += Desk_Answers::judge(backend);
    losses += Offline_Login::judge(backend);
    losses += Contents::request_mail(backend);
    losses += Contents::equipment_mails(backend);
    losses += Contents::sends(backend);
    losses += Download_Verdict::judge(backend);
    losses += Whole_Records::judge(backend);
    losses += Journal_Bodies::judge(backend);
    losses += Request_Headers::judge(backend);
    // Looks at the lists and not at the map, which may hold kinds with nothing in them.
    EXPECT_THAT(losses.lost, Each(Pair(_, IsEmpty()))) << "lost";
    EXPECT_THAT(losses.doubled, Each(Pair(_, IsEmpty()))) << "doubled";
    EXPECT_THAT(unsent_on_device(), IsEmpty());
    EXPECT_THAT(Contents::hers_on_the_device(), IsEmpty()) << "the successor's device holds the first user's work";
    // The refusals pass through two filters, first the conflict task's and then the job photo
    // task's; whatever neither of them accounts for fails the test.
    EXPECT_THAT(Job_Photo_Task::unexpected(backend, Conflict_Task::unexpected(backend.refusals())), IsEmpty());
    return losses;
}
