#pragma once

#include "core/date_time.h"
#include "core/json/error_package.h"
#include "core/owned.h"
#include "net/queue/answer_types.h"
#include "net/server_config.h"

#include <QStringList>

#include <chrono>
#include <vector>

class WebRequest;
using Request_Ptr = std::shared_ptr<WebRequest>;
using Requests = std::vector<Request_Ptr>;

enum class Request_Status {
    Waiting, ///< Not sent yet, for want of a connection.
    Sended,  ///< About to go, in flight, or its answer is being handled.
    Blocked, ///< Waits for other requests.
};

/// One call to the back end through the queue: what to send, how to read the answer and whom to tell.
///
///     auto request = make_request(Server_Config::Send_Checklist_Row, body);
///     request->OID = row.answer_row_uid;
///     request->expect_list<DO_CLD_Answer_Row>(this, [](std::vector<DO_CLD_Answer_Row>& rows) { ... });
///     request->on_failure(this, [](const Error_Package& error, const Request_Ptr& request) { ... });
///     const QString id = Request_Manager::Instance().Create_Request(request);
///
/// A success handler takes `(answer)`, `(answer, request)` or `(answer, request, ended)`; a failure handler `(error)`
/// or `(error, request)`. Both are dropped with their owner. A handler must not capture its own request, which would
/// then never be freed.
class WebRequest {
public:
    using On_Done = std::function<void(const Request_Ptr& request, const Answer& answer, bool ended)>;
    using On_Error = std::function<void(const Error_Package& error, const Request_Ptr& request)>;

    /// `path` is one of the endpoints of `Server_Config`.
    WebRequest(const QString& path, QByteArray json);
    virtual ~WebRequest() = default;

    /// The answer is handed over unread, as a QByteArray.
    template <class Handler>
    void expect_text(QObject* owner, Handler handler) {
        expect<QByteArray>({}, owner, std::move(handler));
    }
    /// The answer is a std::vector<Row>, sent inside {"items": ...} unless `Wrapping` is turned off.
    template <class Row, class Handler>
    void expect_list(QObject* owner, Handler handler) {
        expect<std::vector<Row>>(Answer_Types::list_of<Row>(), owner, std::move(handler));
    }
    /// The answer is one bare object.
    template <class Row, class Handler>
    void expect_one(QObject* owner, Handler handler) {
        Wrapping = false;
        expect<Row>(Answer_Types::one<Row>(), owner, std::move(handler));
    }
    template <class Handler>
    void on_failure(QObject* owner, Handler handler);

    /// Call before the request is queued. The empty identifier of a refused request is ignored.
    void wait_for(const QString& id);
    void Reset_Start_Time();
    /// The start of the body, for the log.
    QString body_excerpt() const;

    /// A request that this one waits for has been answered. True when nothing blocks this one any more. A kind that
    /// needs the server's identifiers from that answer rebuilds its body here; if that throws it stays blocked.
    virtual bool Unlock(const WebRequest& finished, const Answer& answer, bool ended);
    /// False for an answer that gives the waiting requests nothing to go on, such as "no such ticket". They stay
    /// blocked, and the request does not count as completed.
    virtual bool releases_dependants(const Answer&) const { return true; }
    virtual bool HasMoreData(const Answer&) { return false; }
    virtual void Request_Next_Page() {}

    QString ID;  ///< Given by the queue when empty.
    QString OID; ///< The object that this request writes: a newer write of it replaces or follows this one.
    QByteArray JSON;
    QString URL;
    std::any Parameters; ///< The caller's own.
    Answer_Type Return_Type;
    Request_Status Status = Request_Status::Waiting;
    QStringList Blocking_requests; ///< Once queued it may only shrink.
    On_Done On_OK;
    On_Error On_Failed;
    bool Wrapping = true;
    bool Ignore_Fields = false; ///< Members of the answer that the row lacks are skipped rather than refused.
    std::chrono::seconds Timeout{1200};
    int Attempts = 0;

    /// The requests that wait for this one may go, at the resend loop's next turn, even if it fails.
    bool completes_on_failure = false;
    /// The request leaves the queue after every page. The caller stores the page at its own pace, then calls
    /// `Request_Next_Page` and queues the request again; or queues it unchanged to get the same page once more.
    bool caller_turns_pages = false;
    /// The body and the answer are kept out of the log.
    bool holds_secret = false;
    /// It goes for the device, and names the users that it concerns, whoever is signed in: a change of user that gives
    /// up the previous user's work leaves it queued.
    bool of_the_device = false;

    // About the last exchange.
    QString ApiToken;
    qint64 Bytes = 0;
    int Items = 0;
    Date_Time StartTime;
    std::chrono::milliseconds Request_Time{0};

private:
    template <class Value, class Handler>
    void expect(Answer_Type type, QObject* owner, Handler handler);
};

/// A request with a single answer.
class WebRequest_Basic : public WebRequest {
public:
    using WebRequest::WebRequest;
};

/// The upload of a file. It names the file, so that those who wait for it need not read megabytes of body.
class WebRequest_Binary : public WebRequest {
public:
    WebRequest_Binary(const QString& path, QByteArray json, QString uid)
        : WebRequest(path, std::move(json)), binary_uid(std::move(uid)) {}

    QString binary_uid;
};

Request_Ptr make_request(const QString& path, QByteArray json);
QString new_request_id();

namespace Data_Tools {
/// Counts one more attempt, and gives the wait before it: 10, 20, 30 ... seconds, up to five minutes.
std::chrono::seconds GetDelay(WebRequest& request);
} // namespace Data_Tools

template <class Value, class Handler>
void WebRequest::expect(Answer_Type type, QObject* owner, Handler handler) {
    Return_Type = std::move(type);
    On_OK = owned(owner,
                  [handler = std::move(handler)](const Request_Ptr& request, const Answer& answer, bool ended) mutable {
                      Value& value = *answer.as<Value>();
                      if constexpr (std::is_invocable_v<Handler&, Value&>)
                          handler(value);
                      else if constexpr (std::is_invocable_v<Handler&, Value&, const Request_Ptr&>)
                          handler(value, request);
                      else
                          handler(value, request, ended);
                  });
}

template <class Handler>
void WebRequest::on_failure(QObject* owner, Handler handler) {
    On_Failed =
        owned(owner, [handler = std::move(handler)](const Error_Package& error, const Request_Ptr& request) mutable {
            if constexpr (std::is_invocable_v<Handler&, const Error_Package&>)
                handler(error);
            else
                handler(error, request);
        });
}
