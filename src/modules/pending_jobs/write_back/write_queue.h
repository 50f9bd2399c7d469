#pragma once

#include "core/routine.h"
#include "modules/pending_jobs/write_back/write_requests.h"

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

    std::vector<Write_Request_Ptr> requests_of(const QString& key) const;
    bool is_alive(const QString& request_id) const;
    /// Whether any request waits here for its next attempt.
    bool holds_back() const { return !held_.empty(); }

private:
    std::vector<Write_Request_Ptr> held_;
};
