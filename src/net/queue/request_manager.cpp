// How requests enter and leave the queue. What happens to their answers is in request_manager_answers.cpp.
#include "net/queue/request_manager.h"

#include "core/data_tools.h"
#include "core/log.h"
#include "core/modules.h"
#include "net/security_config.h"

#include <algorithm>

namespace {

/// A connection that has only just come back is often not usable yet.
constexpr auto resend_delay = 6s;

// With no check registered the sign-in counts as valid.
bool sign_in_has_expired() {
    return std::ranges::any_of(Modules::all<Sign_In_Check>(), [](const auto& check) { return check.expired(); });
}

} // namespace

Request_Manager::Request_Manager() {
    ConnectionManager::Instance().Register_Connection_Observer(this);
}

QString Request_Manager::Create_Request(const Request_Ptr& request, bool comprobacion_token) {
    if (comprobacion_token && sign_in_has_expired())
        return "";
    if (Exist_Id_Request_Dict(request->ID))
        return request->ID;

    // Comes before an identifier is given, because the request may inherit that of the write it
    // replaces, or have its own blanked so that it gets a new one below.
    if (!request->OID.trimmed().isEmpty())
        supersede_older_write(*request);
    if (request->ID.trimmed().isEmpty())
        request->ID = new_request_id();
    // The list may have been joined with that of an older write. A request that waited for itself
    // would never be released.
    request->Blocking_requests.removeDuplicates();
    request->Blocking_requests.removeAll(request->ID);

    // Queued before it is sent, since `judge` drops the answer to a request that the queue does
    // not hold.
    queue_.add(request);
    if (request->Blocking_requests.isEmpty())
        send_when_connected(request);
    else
        request->Status = Request_Status::Blocked;
    return request->ID;
}

/// An older write of the same object that is in flight is followed. One that is not gives up its place: its
/// identifier, so that its dependants now wait for the new one, and whatever it was waiting for itself.
void Request_Manager::supersede_older_write(WebRequest& request) {
    Requests older = queue_.writing(request.OID);
    // What follows this very request is newer than it: the request is back for another attempt.
    std::erase_if(older, [&](const Request_Ptr& other) { return other->Blocking_requests.contains(request.ID); });
    if (older.empty())
        return;

    const auto is_blocked = [](const Request_Ptr& other) { return other->Status == Request_Status::Blocked; };
    // A write that is in flight or ready to go is preferred to a blocked one. When all are
    // blocked, the last in the list is taken.
    const auto unblocked = std::ranges::find_if_not(older, is_blocked);
    const Request_Ptr old = unblocked != older.end() ? *unblocked : older.back();
    const bool follows = old->Status == Request_Status::Sended;
    if (!follows)
        remove(old->ID);

    request.Wrapping = old->Wrapping;
    request.Ignore_Fields = old->Ignore_Fields;
    // If old write A is in flight, the new one gets a fresh identifier and waits for A. If A is
    // still waiting for P, the new one becomes A and waits for P, and whatever was blocked by A
    // now waits for the new write without being touched.
    request.ID = follows ? QString() : old->ID;
    request.Blocking_requests += follows ? QStringList{old->ID} : old->Blocking_requests;

    // The remaining blocked writes are out of date too. Once deleted they will never be answered,
    // so the new request must not wait for them.
    for (const Request_Ptr& other : older) {
        if (other != old && is_blocked(other) && Try_Delete_Request(other->ID).deleted)
            request.Blocking_requests.removeAll(other->ID);
    }
}

Request_Manager::Deletion Request_Manager::Try_Delete_Request(const QString& id) {
    const Request_Ptr request = find(id);
    if (!request || request->Status == Request_Status::Sended)
        return {};
    remove(id);
    // Found by the identifier in their own blocking lists, hence still there to be found after the
    // request itself has gone.
    const Requests dependants = queue_.waiting_for(id);
    for (const Request_Ptr& dependant : dependants)
        remove(dependant->ID);
    return {true, dependants};
}

Requests Request_Manager::Remove_Blocked_Request(const WebRequest& request) {
    Requests removed;
    // A chain of photos can be thousands long, hence no recursion.
    Requests stack = queue_.waiting_for(request.ID);
    // The stack is taken from its end, so reversing it brings the first dependant out first. If A
    // and B wait for the request and A1 waits for A, the result is A, A1, B.
    std::ranges::reverse(stack);
    while (!stack.empty()) {
        const Request_Ptr next = std::move(stack.back());
        stack.pop_back();
        // A request that waits for two of the removed ones is stacked twice; the second time it is
        // already gone.
        if (!queue_.holds(next))
            continue;
        remove(next->ID);
        removed.push_back(next);
        const Requests dependants = queue_.waiting_for(next->ID);
        stack.insert(stack.end(), dependants.rbegin(), dependants.rend());
    }
    return removed;
}

void Request_Manager::Forget_Request(const QString& id) {
    if (const Request_Ptr request = find(id)) {
        Remove_Blocked_Request(*request);
        remove(id);
    }
}

void Request_Manager::Clear_Request_Dictionary() {
    // Bypasses `remove`, so `emptied` is not announced. The remembered answers stay until
    // `ClearCompleted`.
    queue_.clear();
    unread_.clear();
}

void Request_Manager::remove(const QString& id) {
    queue_.remove(id);
    // The flag is touched only when the queue is empty, and it keeps a second announcement from
    // being posted while one is due.
    if (!All_Request_Done() || std::exchange(emptied_is_due_, true))
        return;
    // Posted, so that the callback of the last request runs first. That callback may queue another
    // request, hence the second look at the queue.
    post(this, [this] {
        emptied_is_due_ = false;
        if (All_Request_Done())
            emit emptied();
    });
}

void Request_Manager::On_Connection_Changed(bool connected, const QString&) {
    if (!connected || ConnectionManager::Connected_Before())
        return;
    Debug_Handler::Debug_Message_Show("SINCR-Send all", Shared::modules::SINCR);
    if (sign_in_has_expired())
        return;
    Requests waiting = queue_.all();
    // Those marked as sent are already on their way, and blocked ones go when their blocker is
    // answered.
    std::erase_if(waiting, [](const Request_Ptr& request) { return request->Status != Request_Status::Waiting; });
    if (!waiting.empty())
        send_after_delay(std::move(waiting));
}

void Request_Manager::release_dependants(const Completed& finished) {
    for (const Request_Ptr& dependant : queue_.waiting_for(finished.request->ID)) {
        // A dependant may have left the queue while those before it were being sent. One whose
        // `Unlock` returns false stays blocked.
        if (queue_.holds(dependant) && unlock(*dependant, finished))
            send_when_connected(dependant);
    }
}

void Request_Manager::release_overdue() {
    Requests released;
    for (const Request_Ptr& request : queue_.all()) {
        if (request->Status != Request_Status::Blocked)
            continue;
        Debug_Handler::Debug_Message_Show(
            QString("SINCR-%1 with json: %2 and state: Blocked").arg(request->URL, request->body_excerpt()),
            Shared::modules::SINCR);
        // Loops over a copy, so that `Unlock` may change the request's own list meanwhile.
        for (const QString& blocker : QStringList(request->Blocking_requests)) {
            Debug_Handler::Debug_Message_Show("SINCR-Blocked Uid: " + blocker, Shared::modules::SINCR);
            // An identifier that is back in the queue has a newer answer to come.
            if (!completed_.contains(blocker) || Exist_Id_Request_Dict(blocker))
                continue;
            Debug_Handler::Debug_Message_Show("SINCR-Unlocking request", Shared::modules::SINCR);
            if (unlock(*request, completed_.value(blocker))) {
                // Offline the request keeps this status, and the next return of the connection
                // picks it up.
                request->Status = Request_Status::Waiting;
                released.push_back(request);
            }
        }
    }
    if (!released.empty() && ConnectionManager::Connected())
        send_after_delay(std::move(released));
}

// An exception counts as "not released", so one faulty request does not keep the callers' loops
// from reaching the others.
bool Request_Manager::unlock(WebRequest& request, const Completed& finished) {
    try {
        return request.Unlock(*finished.request, finished.answer, finished.ended);
    } catch (const std::exception& error) {
        report_error("A request to " + request.URL + " stays blocked: " + error.what());
        return false;
    }
}

void Request_Manager::send_when_connected(const Request_Ptr& request) {
    request->Status = ConnectionManager::Connected() && !stopped_ ? Request_Status::Sended : Request_Status::Waiting;
    if (request->Status == Request_Status::Sended)
        Make_Request(request);
}

Routine Request_Manager::send_after_delay(Requests requests) {
    // Marked before the pause: a connection that drops and returns within the six seconds gathers
    // only waiting requests, and so does not send these twice.
    for (const Request_Ptr& request : requests)
        request->Status = Request_Status::Sended;
    co_await wait(resend_delay);
    for (const Request_Ptr& request : requests) {
        // The request may have been forgotten, or the queue stopped, during the pause.
        if (!queue_.holds(request))
            continue;
        if (stopped_)
            request->Status = Request_Status::Waiting;
        else
            Make_Request(request);
    }
}

void Request_Manager::Make_Request(const Request_Ptr& request) {
    // The token and the headers are fetched at each sending, later pages and repeated attempts
    // included.
    request->ApiToken = Security_Config::Instance().api_Token();
    http_.send({.url = request->URL,
                .body = request->JSON,
                .headers = API_Security::Get_Headers(true, Data_Tools::Get_Module_From_Url(request->URL)),
                .timeout = request->Timeout,
                .done = [this, request](const Http_Result& result) { judge(request, result); }});
}
