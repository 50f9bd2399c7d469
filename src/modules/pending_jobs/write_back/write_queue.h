#pragma once

#include "core/routine.h"
#include "db/sqlite/sqlite_error.h"
#include "modules/pending_jobs/write_back/write_requests.h"

#include <functional>

/// The requests for Maximo that are alive: those in the application's queue, and those held back until their next
/// attempt, which that queue knows nothing of.
class Write_Queue : public QObject {
public:
    /// False when it was not queued, because the sign-in has expired or its row is no longer stored.
    bool send(const Write_Request_Ptr& request);
    Routine send_after(Write_Request_Ptr request, std::chrono::seconds delay);
    /// Each attempt waits ten seconds longer than the one before, up to five minutes.
    void WaitAndRepeatRequest(const Write_Request_Ptr& request);

    /// Takes a request back unless it is in flight, and in any case whatever waits for it, which it returns.
    Requests withdraw(const Write_Request_Ptr& request);

    /// Runs `outcome`, what an answer to `request` leads to. An outcome that the device cannot record, as on a full
    /// disk, counts as a lost answer: the request's row is left as it was, nothing is shown, and the write, still owed,
    /// goes again later. A create goes as the check that `request_for` makes once the row is due for one, since Maximo
    /// may have it by now.
    template <class Request>
    void settle(const std::shared_ptr<Request>& request, const std::function<void()>& outcome,
                const std::function<Write_Request_Ptr()>& request_for) {
        const auto before = *request->data;
        try {
            outcome();
        } catch (const SQLite_Error& error) {
            *request->data = before;
            Write_Request_Ptr again = request;
            if (request->purpose == WebRequest_Write::Purpose::create) {
                request->data->GET = true;
                again = request_for();
            }
            go_again(again, before.described_name, error);
        }
    }

    std::vector<Write_Request_Ptr> requests_of(const QString& key) const;
    bool is_alive(const QString& request_id) const;
    /// Whether any request waits here for its next attempt.
    bool holds_back() const { return !held_.empty(); }

private:
    void go_again(const Write_Request_Ptr& request, const QString& kind, const SQLite_Error& error);

    std::vector<Write_Request_Ptr> held_;
};
