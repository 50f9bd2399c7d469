#pragma once

#include "core/singleton.h"
#include "net/transfer/http_client.h"

// Two ways to fetch a file outside the queue: at once, without dependencies, and without a second attempt. Exactly one
// of the two callbacks runs, on a later turn of the event loop; make them with `owned`.

using Web_Response_OK = std::function<void(const QByteArray& response)>;
using Web_Response_ERROR = std::function<void(const QString& error)>;

/// For the files that the back end keeps itself. A refusal is reported with the whole answer.
class WebAccess : public Singleton<WebAccess> {
public:
    static constexpr std::chrono::seconds timeOut{900};

    void web_Request(const QString& url, QByteArray json, Web_Response_OK action_OK, Web_Response_ERROR action_Error,
                     Http_Headers headers);

private:
    Http_Client http_;
};

/// For Maximo's attachments, which the user is waiting to see. A refusal is reported with Maximo's own words.
class WebAccess_2 : public Singleton<WebAccess_2> {
public:
    static constexpr std::chrono::seconds timeOut{40};

    void Web_Request_Async(const QString& url, QByteArray json, Web_Response_OK action_OK,
                           Web_Response_ERROR action_Error, Http_Headers headers);

private:
    Http_Client http_;
};
