#include "journeys/main_road/in_flight.h"

#include "core/app_config.h"
#include "journeys/main_road/record_check.h"
#include "net/endpoints.h"
#include "net/unsent/unsent_work.h"
#include "support/device/event_loop.h"

#include <QMap>

#include <set>

using nlohmann::json;
using Record_Check::text;
using namespace std::chrono_literals;

namespace In_Flight {
namespace {

/// The kind of `Losses` that each held path carries.
const QMap<QString, QString> kind_of{
    {Server_Config::Send_Checklist_Row, "answers"},
    {Server_Config::Send_Checklist_Rows, "answers"},
    {Server_Config::Send_Checklist_Row_Photo, "photos"},
    {Server_Config::Send_Checklist_Row_Photos, "photos"},
    {"kel/checklist/answer/row/pending_jobs/create/single", "jobs"},
    {"kel/checklist/answer/row/pending_jobs/create/multiple", "jobs"},
    {Server_Config::OC_OT_Row_Pedning_Job, "jobs"},
    {Server_Config::OC_OT_Row_Pedning_Jobs, "jobs"},
    {Server_Config::OC_Create_Multiple_Report_Row, "reports"},
    {Server_Config::Create_SAT, "requests"},
    {Server_Config::Modfy_SAT_Comments, "requests"},
    {Server_Config::SN_Incident, "incidents"},
    {Server_Config::SN_Attachment, "incidents"},
};

/// In this run of the test: the journal's length when the holds were set and when they were let go.
std::optional<qsizetype> held_from;
std::optional<qsizetype> released_at;
/// The journal's span of the pass that met her answer while the device still awaited it.
std::optional<std::pair<qsizetype, qsizetype>> awaited;
/// The send that another fault spoils: its path, the record that it carries and which send of that record it is.
struct Spoilt {
    QString path;
    QString record;
    int nth = 0;
};
std::optional<Spoilt> spoilt;

bool is_enabled(const json& row) {
    const json enabled = row.value("enabled", json(true));
    return enabled == true || enabled == 1 || enabled == "1";
}

/// Her answers to the safety round, of which the server keeps one for each question.
void judge_one_answer_per_question(Test_Backend& backend, QStringList& doubled) {
    std::map<QString, int> copies;
    for (const json& row : backend.rows("checklist_rows"))
        if (is_enabled(row) && text(row, "answer_header_uid") == Demo::safety.uid)
            ++copies[text(row, "question_row_uid")];
    for (const auto& [question, times] : copies)
        if (times > 1)
            doubled << QString("the answer to %1, there %2 times under as many keys").arg(question).arg(times);
}

/// Whether the request at that place in the journal is the one that another fault spoils.
bool is_spoilt(const std::vector<Received_Request>& journal, qsizetype at) {
    if (!spoilt || journal[at].path != spoilt->path || !journal[at].records.contains(spoilt->record))
        return false;
    const auto earlier = std::count_if(journal.begin(), journal.begin() + at, [](const Received_Request& request) {
        return request.path == spoilt->path && request.records.contains(spoilt->record);
    });
    return earlier + 1 == spoilt->nth;
}

/// The first send of each held path since the holds were set, by its place in the journal, up to their release. A
/// path whose first send met the fault that spoils it held none.
std::vector<qsizetype> held_sends(const std::vector<Received_Request>& journal) {
    std::vector<qsizetype> held;
    if (!held_from)
        return held;
    const qsizetype until = std::min<qsizetype>(released_at.value_or(std::ssize(journal)), std::ssize(journal));
    std::set<QString> paths;
    for (qsizetype at = *held_from; at < until; ++at)
        if (kind_of.contains(journal[at].path) && paths.insert(journal[at].path).second && !is_spoilt(journal, at))
            held.push_back(at);
    return held;
}

/// The answers that a send carries, by their key.
std::map<QString, json> answers_in(const Received_Request& request) {
    std::map<QString, json> answers;
    json body = json::parse(request.body.begin(), request.body.end(), nullptr, false);
    if (body.is_object())
        body = json::array({body});
    if (body.is_array())
        for (const json& answer : body)
            answers[text(answer, "answer_row_uid")] = answer;
    answers.erase(QString());
    return answers;
}

/// An answer as it stands, whatever key it came under.
json without_key(json answer) {
    answer.erase("answer_row_uid");
    return answer;
}

/// The sends that reached the server while a held send was on its way, and carried one of its records. A record is
/// named by what it holds, whatever key it came under: a key made at random is no part of its name. A change of user
/// that has waited long enough for them goes on without them, and sends again what it no longer knows to be on its
/// way: a record sent again whole, under the same key, after the device stopped listening for the first send's answer,
/// is its own kind's to count on the server; sent again by the pass that met it still awaited, it is doubled. An answer
/// sent again while the first send is on its way is doubled, whatever the device awaits, if it carries anything
/// changed under its key, for a change of it waits for the send before, or if it comes whole under another key (but an
/// emptied one: the dependants that one answer of hers empties are alike but for their keys).
void judge_sends_on_its_way(Test_Backend& backend, Losses& losses) {
    const std::vector<Received_Request> journal = backend.requests();
    const qsizetype until = std::min<qsizetype>(released_at.value_or(std::ssize(journal)), std::ssize(journal));
    for (const qsizetype at : held_sends(journal)) {
        const Received_Request& held = journal[at];
        const QString kind = kind_of.value(held.path);
        const std::map<QString, json> answers = kind == "answers" ? answers_in(held) : std::map<QString, json>{};
        for (qsizetype later = at + 1; later < until; ++later) {
            const Received_Request& again = journal[later];
            if (kind_of.value(again.path) != kind)
                continue;
            const bool still_awaited = awaited && later >= awaited->first && later < awaited->second;
            QStringList doubled;
            for (const QString& record : held.records)
                if (again.records.contains(record) && (still_awaited || !held.answer_lost))
                    doubled << record;
            for (const auto& [key, answer] : answers_in(again))
                for (const auto& [first_key, first] : answers)
                    if (key == first_key
                            ? first != answer
                            : !text(first, "answer_value_1").isEmpty() && without_key(first) == without_key(answer))
                        doubled << key + (key == first_key ? ", changed" : ", under another key than " + first_key);
            for (const QString& record : std::as_const(doubled))
                losses.doubled[kind] << QString("%1 in %2, sent again by %3 while its first send was on its way")
                                            .arg(record, held.path, again.path);
        }
    }
}

void purge_the_tap(Journey& app) {
    app.inside("cell " + Demo::oil.uid).tap("txt_CheckList_Name");
    app.wait_for_text("Toma de la muestra");
    if (!app.shows("cell " + Demo::purge))
        app.tap_text("Toma de la muestra");
    Record_Check::tapped("answer " + Demo::purge, app);
    app.inside("cell " + Demo::purge).tap("btn_Quick_Answer");
    // Told that it was not stored, she leaves it for now, and the menu shows the checklist as it was.
    if (app.pop_up_count() > 0)
        app.tap("accept_Button");
    app.tap("btn_Return");
    app.wait_for("cell " + Demo::oil.uid);
}

} // namespace

Safety_Round::Task task() {
    return {.name = "purge the oil sample's tap",
            .perform = purge_the_tap,
            .is_stored = [] { return stored_row(Demo::purge).Answer_value_1 == "OK"; },
            .scene = App_Config::CLD_Menu,
            .way = {"btn_CheckList"},
            // The checklist's cell in the menu, which tells how far it is answered.
            .look = [](Journey& app) { return app.inside("cell " + Demo::oil.uid).texts().join(' '); }};
}

const QStringList held_paths = kind_of.keys();

void prepare() {
    held_from.reset();
    released_at.reset();
    awaited.reset();
    spoilt.reset();
}

void spoil(const QString& path, const QString& record, int nth) {
    spoilt = Spoilt{path, record, nth};
}

namespace {

/// From the moment that she is at the base with a signal.
void hold(Test_Backend& backend) {
    if (held_from)
        return;
    held_from = backend.requests().size();
    for (const QString& path : held_paths)
        backend.set_fault(path, Fault::hold_answer());
}

/// Once the change of user has made its first pass.
void release(Test_Backend& backend) {
    if (!held_from || released_at)
        return backend.release();
    // What the pass has queued reaches the server first, while the held sends are still on their way.
    std::vector<Received_Request> journal = backend.requests();
    for (int seconds = 0; seconds < 10; ++seconds) {
        const size_t before = journal.size();
        (void)eventually([] { return false; }, 1s);
        journal = backend.requests();
        if (journal.size() == before)
            break;
    }
    released_at = journal.size();
    backend.release();
    // A path that nothing came by since is held no more: the next request meets a fault that changes nothing.
    for (const QString& path : held_paths) {
        const bool met = std::any_of(journal.begin() + *held_from, journal.end(),
                                     [&](const Received_Request& request) { return request.path == path; });
        if (!met)
            backend.set_fault(path, Fault::delay(0ms));
    }
}

/// While the device still awaits her answer's single send, which the server holds, a pass of the checklists' unsent
/// work, as the resend loop makes it. The loop itself passes only once the queue is idle, and the logins and the change
/// of user pass with a queue of their own, so no pass of the application meets that send: the day makes this one, so
/// that the senders' own record of what they have on their way is walked. None if the send is not awaited.
void pass_while_awaited(Journey& app, Test_Backend& backend) {
    for (int seconds = 0; !held(backend).contains(Server_Config::Send_Checklist_Row); ++seconds) {
        if (seconds == 10)
            return;
        app.advance(1s);
    }
    const qsizetype from = std::ssize(backend.requests());
    Unsent::send_all(Shared::modules::CLD, Send_Occasion::resend);
    // The queue gives a new connection a few seconds.
    for (int seconds = 0; seconds < 10; ++seconds)
        app.advance(1s);
    awaited = {from, std::ssize(backend.requests())};
}

} // namespace

void hold_at_the_base(Technician& technician, Test_Backend& backend) {
    technician.at_the_base = [&backend] { hold(backend); };
    technician.server_has_her_work = [&backend] { return backend.held() > 0; };
    technician.while_her_work_is_on_its_way = [&backend](Journey& app) { pass_while_awaited(app, backend); };
    technician.after_first_pass = [&backend] { release(backend); };
}

QStringList held(Test_Backend& backend) {
    const std::vector<Received_Request> journal = backend.requests();
    QStringList paths;
    for (const qsizetype at : held_sends(journal))
        paths << journal[at].path;
    return paths;
}

bool passed_while_awaited() {
    return awaited.has_value();
}

Losses judge(Test_Backend& backend) {
    Losses losses;
    judge_sends_on_its_way(backend, losses);
    judge_one_answer_per_question(backend, losses.doubled["answers"]);
    return losses;
}

} // namespace In_Flight
