#pragma once

#include "core/routine.h"
#include "core/singleton.h"
#include "net/connection_manager.h"
#include "net/queue/request_table.h"
#include "net/transfer/http_client.h"

#include <deque>

/// Registry entry: tells whether the user's sign-in has run out. While it has, the queue sends nothing new.
struct Sign_In_Check {
    std::function<bool()> expired;
};

/// The application's single queue of calls to the back end. It holds requests back while offline, orders those that
/// depend on each other, lets a newer write of an object replace an older one, turns pages, and reads answers off the
/// main thread. It lives in memory only: work that must survive a restart stays marked in its own tables.
///
/// A failed request has left the queue when `On_Failed` runs. Those that wait for it stay blocked, until the caller
/// queues it again or drops them with `Remove_Blocked_Request`.
class Request_Manager : public Singleton<Request_Manager>, public IConnection_Observer {
    Q_OBJECT

public:
    struct Deletion {
        bool deleted = false;
        Requests dependants;
    };

    Request_Manager();

    /// Queues the request and gives its `ID`, or an empty text when the sign-in has expired. Never calls back from
    /// within. A request that has left the queue may be queued again, and keeps its `ID`; one whose `ID` is still in
    /// the queue is not queued.
    QString Create_Request(const Request_Ptr& request, bool comprobacion_token = true);
    /// Deletes a request that is not in flight, with those that wait directly for it.
    Deletion Try_Delete_Request(const QString& id);
    /// Removes every request that waits for this one, directly or through others, and gives them in queue order, each
    /// followed by its own dependants.
    Requests Remove_Blocked_Request(const WebRequest& request);
    /// Forgets the request, in flight or not, with every request that waits for it, directly or through others. An
    /// answer to it is dropped.
    void Forget_Request(const QString& id);
    /// Forgets every request. The answers of those in flight are dropped.
    void Clear_Request_Dictionary();

    bool Exist_Id_Request_Dict(const QString& id) const { return find(id) != nullptr; }
    bool All_Request_Done() const { return size() == 0; }
    Request_Ptr find(const QString& id) const { return queue_.find(id); }
    /// In the order of their arrival.
    Requests Requests_Dict() const { return queue_.all(); }
    int size() const { return queue_.size(); }

    /// Releases the requests that began to wait for another only after it had been answered.
    void release_overdue();
    /// Starts no more requests: those queued from now on, and those about to go, wait as they would offline, until the
    /// queue is forgotten. For a return to the login, which waits for the answers on their way but starts nothing that
    /// it would then leave unanswered.
    void stop_sending() { stopped_ = true; }
    void ClearCompleted() { completed_.clear(); }

    void On_Connection_Changed(bool connected, const QString& type) override;

signals:
    /// The last request has left, and its callback has run without queuing another.
    void emptied();

private:
    struct Completed {
        Request_Ptr request;
        Answer answer;
        bool ended = true;
    };
    struct Unread {
        Request_Ptr request;
        QByteArray text;
    };

    void supersede_older_write(WebRequest& request);
    void send_when_connected(const Request_Ptr& request);
    Routine send_after_delay(Requests requests);
    void Make_Request(const Request_Ptr& request);

    void judge(const Request_Ptr& request, const Http_Result& result);
    void accept_text(const Request_Ptr& request, const Answer& answer);
    Routine parse_answers();
    void accept_rows(const Request_Ptr& request, const Answer& answer);
    void turn_page(const Request_Ptr& request);
    void fail(const Request_Ptr& request, const Error_Package& error);

    void release_dependants(const Completed& finished);
    static bool unlock(WebRequest& request, const Completed& finished);
    void remember(const Completed& finished);
    void remove(const QString& id);

    Request_Table queue_;
    QHash<QString, Completed> completed_; ///< The first answer under each identifier.
    std::deque<Unread> unread_;
    bool parsing_ = false;
    bool emptied_is_due_ = false;
    bool stopped_ = false;
    Http_Client http_;
};
