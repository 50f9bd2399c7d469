/*
 * Sends the colour counts of checklists to the back end, one upload for the titles and one for the
 * whole checklist. `send_counters` serves a repeating timer, updates such as leaving a checklist,
 * and a close or suspension, and the occasion decides whether unchanged counts are skipped. For a
 * close or suspension, `Dictionary_Pending_Sender` holds the checklists back until none of their
 * counters is queued, and then their headers are sent. Uploads for the other occasions are
 * remembered until they are acknowledged, so that `send_unacknowledged` can count and send them
 * afresh. The bodies last queued are kept in shared state, which a failure resets.
 */
#include "modules/checklists/upload/checklist_colors_counter.h"

#include "core/app_config.h"
#include "core/json/writer.h"
#include "core/shared.h"
#include "modules/checklists/open_checklist.h"
#include "modules/checklists/queries/dao_cld_answer_group.h"
#include "modules/checklists/queries/dao_cld_answer_header.h"
#include "modules/checklists/rules/row_states.h"
#include "modules/checklists/upload/colour_counts.h"
#include "modules/checklists/upload/ih_checklist_sender.h"
#include "net/queue/request_manager.h"
#include "net/unsent/unsent_work.h"
#include "net/users/dao_user.h"

namespace {

const QString counters_name = "DO_CLD_Answer_Counters";

/// By object key, the checklist of each upload not yet acknowledged. Those of a close or a suspension are not here:
/// its stored header stands for them. It outlives the counter, which the return to the login destroys with the queue.
using Uploads = QHash<QString, QString>;
RUN_STATE(Uploads, unacknowledged_uploads);

// The checklist's own counter goes under the plain header uid. The suffix gives the titles a key
// of their own, so that neither upload is taken for the other: "A1" and "A1Group".
QString titles_key(const QString& header_uid) {
    return header_uid + "Group";
}

} // namespace

void Checklist_Colors_Counter::Start_Sync_Checklist_Colors_Counter() {
    if (Shared::colour_timer_stopped)
        return;
    // The timer is armed again before anything is sent, and calls this same method, so the round
    // goes on until the flag is raised. The first call sends at once.
    timer_.start(std::chrono::seconds(App_Config::Time_To_Send_Colors),
                 [this] { Start_Sync_Checklist_Colors_Counter(); });
    Send_All_Inside_Checklist();
}

void Checklist_Colors_Counter::Stop_Sync_Checklist_Colors_Counter() {
    // Stopping the timer alone would not do, since another call to the start would arm it again.
    // The flag turns such a call into nothing.
    Shared::colour_timer_stopped = true;
    timer_.stop();
}

void Checklist_Colors_Counter::Send_All_Inside_Checklist() {
    if (Shared::CLD_Answer_Header && ConnectionManager::Connected())
        send_counters(*Shared::CLD_Answer_Header, Occasion::timer);
}

void Checklist_Colors_Counter::Send_All_Exiting_Checklist() {
    if (Shared::CLD_Answer_Header)
        send_counters(*Shared::CLD_Answer_Header, Occasion::update);
}

// The headers are taken by value because the coroutine outlives the call: a reference could dangle
// after the first `co_await`. Waiting a frame after each checklist spreads the counting out.
Routine Checklist_Colors_Counter::Sync_All_CLD_Colors(Answer_Headers headers) {
    for (const DO_CLD_Answer_Header& header : headers) {
        // One that has been closed meanwhile sends the counters of its close, which these must not replace.
        const auto stored = DAO_CLD_Answer_Header::Select_Answer_Header_By_Uid(header.Answer_header_uid);
        if (stored && !stored->is_pending())
            send_counters(header, Occasion::update);
        co_await next_frame();
    }
}

void Checklist_Colors_Counter::Send_All_To_Close_Suspend_Checklist(const Answer_Headers& headers) {
    if (headers.empty() || !ConnectionManager::Connected())
        return;
    for (const DO_CLD_Answer_Header& header : headers) {
        send_counters(header, Occasion::ending);
        if (!Dictionary_Pending_Sender.contains(header.Answer_header_uid))
            Dictionary_Pending_Sender << header.Answer_header_uid;
    }
    // Needed even though each answer verifies too. A checklist without rows queues no counters, so
    // no answer would come to release its header.
    Verify_Dictionary_Values_Is_Completed();
}

bool Checklist_Colors_Counter::is_ending(const QString& header_uid) const {
    return Dictionary_Pending_Sender.contains(header_uid);
}

void Checklist_Colors_Counter::send_counters(const DO_CLD_Answer_Header& header, Occasion occasion) {
    const auto package = DAO_CLD_Answer_Header::Get_Headers_Row_Completed_Percentage(header.Answer_header_uid);
    if (package.lst_rows.empty())
        return;
    Send_Answer_Group_Counter(header.Answer_header_uid, package.lst_rows, occasion);
    Send_Answer_Header_Counter(header, package, occasion);
}

void Checklist_Colors_Counter::Send_Answer_Group_Counter(const QString& header_uid, const Answer_Rows& rows,
                                                         Occasion occasion) {
    // An upload that has not left is about to be replaced, and its counters would go with it.
    const Request_Ptr earlier = queued(titles_key(header_uid));
    if (earlier && earlier->Status != Request_Status::Sended)
        forget_titles(header_uid);
    // Taken after `forget_titles`, which removes this entry and would leave an earlier reference
    // dangling.
    auto& last_queued = group_Repeating_Dictionary[header_uid];

    const Row_States states = Row_States::of(rows);
    QHash<QString, QByteArray> counters;
    QByteArrayList changed;
    for (const DO_CLD_Answer_Group& title : DAO_CLD_Answer_Group::Select_Gran_Parent_Groups_By_Header_Uid(header_uid)) {
        auto counter = count_title(title, rows, states);
        // The flag is part of the text compared below. Titles last queued from inside the
        // checklist therefore differ at its close, and are sent again even if their counts are the
        // same.
        counter.from_inside_checklist = occasion != Occasion::ending;
        const QByteArray& json = counters[title.Answer_group_uid] = Json::write(counter);
        if (json != last_queued.value(title.Answer_group_uid))
            changed << json;
    }
    const QByteArray body = '[' + changed.join(',') + ']';
    if (changed.isEmpty() || (occasion == Occasion::timer && Shared::group_Colors_Counter == body))
        return;
    if (upload<DO_CLD_Answer_Group_Color_Response>(Server_Config::Send_Checklist_Group, body, header_uid,
                                                   titles_key(header_uid), occasion)) {
        // All the titles are kept, not just the changed ones, so that the next comparison covers
        // the full set. This waits for the upload to be queued, as titles recorded without one
        // would be taken for sent.
        last_queued = counters;
        Shared::group_Colors_Counter = body;
    }
}

// With nothing to compare against, every title counts as changed the next time and goes again.
void Checklist_Colors_Counter::forget_titles(const QString& header_uid) {
    group_Repeating_Dictionary.remove(header_uid);
    Shared::group_Colors_Counter = "";
}

void Checklist_Colors_Counter::Send_Answer_Header_Counter(const DO_CLD_Answer_Header& header,
                                                          const Shared::percentage_Package& package,
                                                          Occasion occasion) {
    const QString& uid = header.Answer_header_uid;
    auto counter = count_checklist(package);
    counter.answer_header_uid = uid;
    counter.user_uid = header.User_uid.isNull() ? "" : header.User_uid;
    counter.from_inside_checklist = occasion != Occasion::ending;
    counter.user = DAO_User::personid();

    const QByteArray body = Json::write(counter);
    // An unchanged body is skipped on the timer alone. An update or a close sends its counter
    // regardless.
    if (occasion == Occasion::timer && Shared::header_Colors_Counter == body)
        return;
    if (upload<DO_CLD_Answer_Header>(Server_Config::Send_Checklist_Header, body, uid, uid, occasion))
        Shared::header_Colors_Counter = body;
}

// Queues one body and tells whether that succeeded. The handlers are attached before the request
// is handed over, and the ID that comes back is noted as the latest for its key. By that ID the
// answer is later recognised as current, and `queued` finds the request.
template <class Answer_Row>
bool Checklist_Colors_Counter::upload(const char* path, const QByteArray& body, const QString& header_uid,
                                      const QString& key, Occasion occasion) {
    const Request_Ptr request = make_request(path, body);
    request->OID = key;
    request->expect_list<Answer_Row>(this, [this, key](auto&, const Request_Ptr& answered) {
        // An older upload answered meanwhile does not carry the newer counters.
        if (last_upload_.value(key) == answered->ID && unacknowledged_uploads.remove(key))
            emit Send_Reports::Instance().sent(Shared::modules::CLD, counters_name);
        // Any answer may be the last one that a closing checklist waits for, an older upload's
        // included.
        Verify_Dictionary_Values_Is_Completed();
    });
    request->on_failure(
        this, [this, header_uid](const Error_Package&, const Request_Ptr& failed) { on_failure(header_uid, *failed); });
    last_upload_[key] = Request_Manager::Instance().Create_Request(request);
    if (last_upload_[key].isEmpty())
        return false;
    if (occasion != Occasion::ending)
        unacknowledged_uploads[key] = header_uid;
    return true;
}

void Checklist_Colors_Counter::forget_unacknowledged() {
    unacknowledged_uploads.clear();
}

// A checklist may stand here under both its keys, "A1" and "A1Group", and is named once. Sorting
// gives a steady order, which a QHash does not.
QStringList Checklist_Colors_Counter::unacknowledged() const {
    QStringList header_uids = unacknowledged_uploads.values();
    header_uids.removeDuplicates();
    header_uids.sort();
    return header_uids;
}

void Checklist_Colors_Counter::send_unacknowledged() {
    // `unacknowledged` returns a list of its own, so entries can be removed from the hash, and
    // added by the new uploads, while this loop runs.
    for (const QString& header_uid : unacknowledged()) {
        // An upload still in the queue will bring its own answer, so the checklist is left for
        // now.
        if (queued(header_uid) || queued(titles_key(header_uid)))
            continue;
        const auto stored = DAO_CLD_Answer_Header::Select_Answer_Header_By_Uid(header_uid);
        // A checklist that is gone has nothing to count, and one being closed sends the counters of its close.
        if (!stored || stored->is_pending()) {
            unacknowledged_uploads.remove(header_uid);
            unacknowledged_uploads.remove(titles_key(header_uid));
            continue;
        }
        // The titles last queued never arrived, so each goes again.
        forget_titles(header_uid);
        send_counters(*stored, Occasion::update);
    }
}

Request_Ptr Checklist_Colors_Counter::queued(const QString& key) const {
    return Request_Manager::Instance().find(last_upload_.value(key));
}

// Either upload is enough to hold back the header of a closing checklist.
bool Checklist_Colors_Counter::is_outstanding(const QString& header_uid) const {
    return queued(header_uid) || queued(titles_key(header_uid));
}

/// Nothing is tried again here: the next resend starts the checklist's close anew.
void Checklist_Colors_Counter::on_failure(const QString& header_uid, const WebRequest& request) {
    Request_Manager::Instance().Remove_Blocked_Request(request);
    forget_titles(header_uid);
    // Without this the timer would find the same body as before and skip it, although it never
    // arrived.
    Shared::header_Colors_Counter = "";
    // True for a checklist that is being closed or suspended, so the failure of an ordinary update
    // is not reported. Taking it off the list lets the others of its batch go on without it, hence
    // the check that follows.
    if (Dictionary_Pending_Sender.removeOne(header_uid)) {
        emit Send_Reports::Instance().failed(Shared::modules::CLD, DO_CLD_Answer_Header::described_name);
        Verify_Dictionary_Values_Is_Completed();
    }
}

void Checklist_Colors_Counter::Verify_Dictionary_Values_Is_Completed() {
    const auto waits = [this](const QString& header_uid) { return is_outstanding(header_uid); };
    // The headers go together, once no checklist on the list is waiting. The list is emptied
    // before `Send_Headers` starts, so a further call finds nothing and cannot send them twice.
    if (!Dictionary_Pending_Sender.isEmpty() && std::ranges::none_of(Dictionary_Pending_Sender, waits))
        IH_Checklist_Sender::Instance().Send_Headers(std::exchange(Dictionary_Pending_Sender, {}));
}
