#pragma once

#include "net/api_security.h"
#include "net/connection_manager.h"

#include <QObject>

#include <chrono>
#include <deque>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QSslConfiguration;

struct Http_Result {
    QByteArray text;
    QString error; ///< Empty when the server answered with a status below 300.
    bool timed_out = false;

    bool failed() const { return !error.isEmpty(); }
};

/// Posts JSON over HTTPS, a few exchanges at a time and the rest in their turn. Each is sent at most once, and calls
/// back exactly once, on a later turn of the event loop, unless the client is destroyed first.
class Http_Client : public QObject, public IConnection_Observer {
public:
    struct Exchange {
        QString url;
        QByteArray body;
        Http_Headers headers;
        std::chrono::milliseconds timeout; ///< For the whole exchange, from the moment it gets its turn.
        std::function<void(const Http_Result&)> done;
    };

    Http_Client();
    ~Http_Client() override;

    void send(Exchange exchange);
    void On_Connection_Changed(bool connected, const QString& type) override;

private:
    void start_next();
    void start(Exchange exchange);
    QNetworkReply* post_over_network(const Exchange& exchange);

    std::unique_ptr<QNetworkAccessManager> network_;
    std::unique_ptr<QSslConfiguration> tls_; ///< Slow to make, so it waits for the first exchange.
    std::deque<Exchange> waiting_;
    QList<QNetworkReply*> running_;
};
