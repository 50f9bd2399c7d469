#include "net/transfer/http_client.h"

#include "core/deployment.h"
#include "core/owned.h"
#include "net/transfer/one_shot_body.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>

namespace {

/// As many as Qt opens to one host. Any more would wait inside Qt, with their time-outs running.
constexpr int max_running = 6;

QSslConfiguration tls_configuration() {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    if (QFile own_authority(deployment().trusted_certificate);
        own_authority.exists() && own_authority.open(QIODevice::ReadOnly))
        tls.addCaCertificates(QSslCertificate::fromDevice(&own_authority));
    return tls;
}

/// What has come of one answer so far.
struct Arrival {
    QByteArray received;
    bool timed_out = false;
    bool too_large = false;
};

qint64 announced_length(const QNetworkReply& reply) {
    return reply.header(QNetworkRequest::ContentLengthHeader).toLongLong();
}

/// A server may announce or send without end; what passes the limit is refused before it is held.
bool refuse_if_too_large(QNetworkReply& reply, Arrival& arrival, qint64 limit) {
    if (!arrival.too_large && announced_length(reply) <= limit &&
        arrival.received.size() + reply.bytesAvailable() <= limit)
        return false;
    arrival.too_large = true;
    reply.abort();
    return true;
}

/// Room is made once, for the announced length: growing a large file by steps would copy it, and stall the screen.
void take_what_has_come(QNetworkReply& reply, Arrival& arrival, qint64 limit) {
    if (refuse_if_too_large(reply, arrival, limit))
        return;
    if (arrival.received.isEmpty())
        arrival.received.reserve(std::max(announced_length(reply), 0LL));
    arrival.received.append(reply.readAll());
}

Http_Result result_of(QNetworkReply& reply, Arrival& arrival, qint64 limit) {
    if (reply.error() == QNetworkReply::NoError)
        take_what_has_come(reply, arrival, limit);
    if (arrival.too_large)
        return {.error = QString("The answer is larger than %1 bytes").arg(limit)};
    if (reply.error() != QNetworkReply::NoError)
        return {.error = arrival.timed_out ? "Request timeout" : reply.errorString(), .timed_out = arrival.timed_out};
    if (const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); status >= 300)
        return {.error = QString("Redirected with status %1").arg(status)};
    return {.text = std::move(arrival.received)};
}

} // namespace

Http_Client::Http_Client() : network_(std::make_unique<QNetworkAccessManager>()) {
    ConnectionManager::Instance().Register_Connection_Observer(this);
}

Http_Client::~Http_Client() = default;

void Http_Client::send(Exchange exchange) {
    waiting_.push_back(std::move(exchange));
    start_next();
}

/// Without this, an exchange on a network that is gone would hang until its time-out.
void Http_Client::On_Connection_Changed(bool connected, const QString&) {
    if (connected)
        return;
    for (QNetworkReply* reply : std::as_const(running_))
        reply->abort();
}

void Http_Client::start_next() {
    while (!waiting_.empty() && running_.size() < max_running) {
        Exchange next = std::move(waiting_.front());
        waiting_.pop_front();
        if (ConnectionManager::Connected())
            start(std::move(next));
        else
            post(this, [done = std::move(next.done)] { done({.error = "No network connection"}); });
    }
}

void Http_Client::start(Exchange exchange) {
    QNetworkReply* reply = post_over_network(exchange);
    running_.append(reply);

    const auto arrival = std::make_shared<Arrival>();
    const qint64 limit = deployment().largest_answer;
    device().clock().after(exchange.timeout, reply, [reply, arrival] {
        arrival->timed_out = reply->isRunning();
        reply->abort();
    });
    connect(reply, &QNetworkReply::metaDataChanged, this,
            [reply, arrival, limit] { refuse_if_too_large(*reply, *arrival, limit); });
    // Taken as it arrives: left in the reply until the end, a large file would be in memory twice.
    connect(reply, &QNetworkReply::readyRead, this,
            [reply, arrival, limit] { take_what_has_come(*reply, *arrival, limit); });

    const auto finish = [this, reply, arrival, limit, done = std::move(exchange.done)] {
        const Http_Result result = result_of(*reply, *arrival, limit);
        running_.removeOne(reply);
        reply->deleteLater();
        start_next();
        done(result);
    };
    connect(reply, &QNetworkReply::finished, this, finish,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

QNetworkReply* Http_Client::post_over_network(const Exchange& exchange) {
    QNetworkRequest request(exchange.url);
    for (const auto& [name, value] : exchange.headers)
        request.setRawHeader(name, value.toUtf8());
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    request.setHeader(QNetworkRequest::ContentLengthHeader, exchange.body.size());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Following a redirection would hand the device's token to whoever it names.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!tls_)
        tls_ = std::make_unique<QSslConfiguration>(tls_configuration());
    request.setSslConfiguration(*tls_);

    auto body = std::make_unique<One_Shot_Body>(exchange.body);
    QNetworkReply* reply = network_->post(request, body.get());
    body.release()->setParent(reply);
    return reply;
}
