/*
 * Implements the parts of a request that need no template: its creation, its waiting for others,
 * its log excerpt and its retry delay.
 */
#include "net/queue/web_request.h"

#include "core/app_config.h"
#include "core/text.h"

#include <QUuid>

WebRequest::WebRequest(const QString& path, QByteArray json)
    : JSON(std::move(json)), URL(Server_Config::url(path)), StartTime(Date_Time::now_utc()) {}

void WebRequest::wait_for(const QString& id) {
    if (!id.isEmpty())
        Blocking_requests.append(id);
}

void WebRequest::Reset_Start_Time() {
    StartTime = Date_Time::now_utc();
    Request_Time = {};
}

QString WebRequest::body_excerpt() const {
    if (holds_secret)
        return "(withheld)";
    // A UTF-8 character takes at most four bytes, so 201 * 4 = 804 bytes hold more than 200
    // characters, and one split at the end lies beyond the cut.
    constexpr int length = 200;
    constexpr int longest_character = 4;
    return Data_Tools::Substring_text(QString::fromUtf8(JSON.left((length + 1) * longest_character)), length);
}

bool WebRequest::Unlock(const WebRequest& finished, const Answer&, bool ended) {
    // Until the other request has ended it stays in the list. `removeAll` also takes out an
    // identifier that was added twice.
    if (ended)
        Blocking_requests.removeAll(finished.ID);
    return Blocking_requests.isEmpty();
}

Request_Ptr make_request(const QString& path, QByteArray json) {
    return std::make_shared<WebRequest_Basic>(path, std::move(json));
}

QString new_request_id() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

std::chrono::seconds Data_Tools::GetDelay(WebRequest& request) {
    return std::chrono::seconds(std::min(App_Config::MaxDelaySec, ++request.Attempts * App_Config::DelayPerAttemp));
}
