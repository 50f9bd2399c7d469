#include "journeys/main_road/request_headers.h"

#include "core/deployment.h"
#include "journeys/main_road/record_check.h"
#include "net/server_config.h"

#include <QUrl>

namespace {

using nlohmann::json;

/// The version that this build of the application declares itself to be.
const QString app_version = "3.250.05";
/// Both users of the day, and a device that nobody has signed in on yet, speak Spanish.
const QString language = "es_ES";
/// The device's local moment, in the general pattern of Spanish: day, month, four-digit year and a 24-hour clock.
const QString spanish_moment = "dd/MM/yyyy H:mm:ss";

/// Each module's version of the protocol, by the mark in the path that names the module: the first mark that a path
/// holds decides, and a path with none carries no version.
constexpr std::pair<const char*, const char*> api_versions[] = {
    {"/checklist/", "1.12.0"}, {"/sat/", "1.4.0"},           {"/notification/", "1.3.0"}, {"/instruction/", "1.8.0"},
    {"kel/scheme/", "1.7.0"},  {"kel/repository/", "1.7.0"}, {"kel/sparepart/", "1.4.0"}, {"alarm", "1.4.0"},
    {"kel/common/", "1.17.1"}, {"common/", "1.0.0"},
};

/// What the transport itself writes, whatever the request: what the application does not choose, and the server's
/// own notes of the connection. Their values say nothing of her work.
const QStringList transport{"ACCEPT-ENCODING", "ACCEPT-LANGUAGE", "CONNECTION", "USER-AGENT",
                            "REMOTE_ADDR",     "REMOTE_PORT",     "LOCAL_ADDR", "LOCAL_PORT"};

const QString registration = "kel/common/device/register";

} // namespace

namespace Request_Headers {

Losses judge(Test_Backend& backend) {
    Losses losses;
    const std::vector<Received_Request> journal = backend.requests();
    // The token of each registration that the server applied, in order: the server keeps a device for each.
    QStringList registered;
    for (const json& device : backend.rows("devices"))
        registered << device.value("apitoken", QString());
    const qsizetype registrations = std::ranges::count_if(
        journal, [](const Received_Request& request) { return request.path == registration && request.applied; });
    // A device registered before the journal began holds the first token; each registration of the day, the next.
    qsizetype token = registered.size() - registrations - 1;
    const QUrl server(Server_Config::url({}));
    const QString host = server.host() + ':' + QString::number(server.port());
    for (const Received_Request& request : journal) {
        std::map<QString, QString> expected{
            {"APP-BUNDLE", deployment().bundle},
            {"APP-VERSION", app_version},
            {"APP-LANGUAGE", language},
            {"CONTENT-TYPE", "application/json"},
            {"CONTENT-LENGTH", QString::number(request.body.size())},
            {"HOST", host},
        };
        // The device's token, but on its registration, which asks for one.
        if (request.path != registration)
            expected["API-TOKEN"] = token >= 0 && token < registered.size() ? registered[token] : "a registration";
        const auto version = std::ranges::find_if(api_versions, [&](const auto& marked) {
            return ('/' + request.path).contains(QLatin1StringView(marked.first));
        });
        if (version != std::end(api_versions))
            expected["API-VERSION"] = version->second;

        const QString what = request.path + ": ";
        for (const auto& [name, value] : request.headers.asKeyValueRange()) {
            if (name == "APP-TIMESTAMP") {
                // The device's moment as the request left it.
                if (const QString wrong = Record_Check::moment(Record_Check::sends(request.path), spanish_moment,
                                                               Record_Check::local())(json(value));
                    !wrong.isEmpty())
                    losses.lost["requests"] << what + name + ' ' + value + ", " + wrong;
            } else if (const auto found = expected.find(name); found != expected.end()) {
                if (found->second != value)
                    losses.lost["requests"] << what + name + " is " + value + ", not " + found->second;
            } else if (!transport.contains(name)) {
                losses.lost["requests"] << what + name + ", a header that nobody expects";
            }
        }
        for (const auto& [name, value] : expected)
            if (!request.headers.contains(name))
                losses.lost["requests"] << what + name + " is missing, not " + value;
        if (!request.headers.contains("APP-TIMESTAMP"))
            losses.lost["requests"] << what + "APP-TIMESTAMP is missing";
        if (request.path == registration && request.applied)
            ++token;
    }
    return losses;
}

} // namespace Request_Headers
