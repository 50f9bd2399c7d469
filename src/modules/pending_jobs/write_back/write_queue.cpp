/*
 * Moves write requests between the application's queue and held_, the list of those waiting for
 * their next attempt. A request leaves held_ when its delay ends or when it is withdrawn, and
 * lookups have to search both places.
 */
#include "modules/pending_jobs/write_back/write_queue.h"

#include "core/json/error_package.h"
#include "core/log.h"
#include "modules/pending_jobs/write_back/write_reports.h"
#include "net/queue/request_manager.h"

// A request whose row has gone is not sent, and what waits for it is removed too, since it would
// wait for an answer that never comes.
bool Write_Queue::send(const Write_Request_Ptr& request) {
    if (request->is_stored())
        return !Request_Manager::Instance().Create_Request(request).isEmpty();
    Request_Manager::Instance().Remove_Blocked_Request(*request);
    return false;
}

Routine Write_Queue::send_after(Write_Request_Ptr request, std::chrono::seconds delay) {
    request->Status = Request_Status::Waiting;
    held_.push_back(request);
    co_await wait(delay);
    // Being in held_ is the leave to send. If withdraw has erased the request during the wait,
    // nothing is erased here and nothing goes out.
    if (std::erase(held_, request) > 0)
        send(request);
}

void Write_Queue::WaitAndRepeatRequest(const Write_Request_Ptr& request) {
    send_after(request, Data_Tools::GetDelay(*request));
}

Requests Write_Queue::withdraw(const Write_Request_Ptr& request) {
    Request_Manager& queue = Request_Manager::Instance();
    Requests dependants = queue.Remove_Blocked_Request(*request);
    queue.Try_Delete_Request(request->ID);
    std::erase(held_, request);
    return dependants;
}

void Write_Queue::go_again(const Write_Request_Ptr& request, const QString& kind, const SQLite_Error& error) {
    Debug_Handler::Debug_Message_Show(
        "PJ-An answer of Maximo is not recorded, and its write goes again: " + error.Message(), Shared::modules::PJ);
    // Held before the failure is announced, so a listener that asks holds_back() already finds it.
    WaitAndRepeatRequest(request);
    Write_Reports::failed(kind, *request, Error_Package::local(error.Message()));
}

// Returns a list of its own, so a caller may withdraw requests while going through it.
std::vector<Write_Request_Ptr> Write_Queue::requests_of(const QString& key) const {
    std::vector<Write_Request_Ptr> requests = held_;
    for (const Request_Ptr& queued : Request_Manager::Instance().Requests_Dict())
        if (auto write = std::dynamic_pointer_cast<WebRequest_Write>(queued))
            requests.push_back(std::move(write));
    std::erase_if(requests, [&](const Write_Request_Ptr& request) { return request->key() != key; });
    return requests;
}

bool Write_Queue::is_alive(const QString& request_id) const {
    return Request_Manager::Instance().Exist_Id_Request_Dict(request_id) ||
           std::ranges::count(held_, request_id, &WebRequest::ID) > 0;
}
