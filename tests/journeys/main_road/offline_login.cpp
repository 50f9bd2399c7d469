#include "journeys/main_road/offline_login.h"

#include "core/app_config.h"
#include "net/server_config.h"

#include <QDateTime>

using nlohmann::json;

namespace Offline_Login {
namespace {

QString text(const json& row, const char* member) {
    return row.contains(member) && row[member].is_string() ? row[member].get<QString>() : QString();
}

/// In this run of the test: she has closed the application, and when, by the device's clock.
bool closed = false;
QDateTime closed_at;

void close_the_application(Journey& app) {
    app.device.set_online(false); // the van has no signal, whether or not she kept hers in the turbine
    app.tap("btn_Exit");
    app.dialog().tap("accept_Button");
    closed = app.device.lifecycle().has_quit;
    if (closed)
        closed_at = app.device.clock().now_utc();
}

} // namespace

Safety_Round::Task task() {
    return {.name = "close the application in the van",
            .perform = close_the_application,
            .is_stored = [] { return closed; },
            .scene = App_Config::BV_Home,
            .way = {"btn_Return"},
            .look = [](Journey& app) { return QString(app.device.lifecycle().has_quit ? "closed" : "open"); }};
}

void prepare() {
    closed = false;
    closed_at = {};
}

Losses judge(Test_Backend& backend) {
    Losses losses;
    if (!closed_at.isValid())
        return losses;
    const auto is_hers = [](const json& login) {
        QDateTime at = QDateTime::fromString(text(login, "logged_at").left(19), "yyyy-MM-dd HH:mm:ss");
        at.setTimeSpec(Qt::UTC);
        return text(login, "user_uid").compare(Users::lucia.upn, Qt::CaseInsensitive) == 0 && at.isValid() &&
               std::abs(at.secsTo(closed_at)) <= 60;
    };
    const json logins = backend.rows("offline_logins");
    const auto login = std::ranges::find_if(logins, is_hers);
    if (login == logins.end()) {
        losses.lost["requests"] << "the offline sign-in in the van: " + QString::fromStdString(logins.dump()).left(300);
        return losses;
    }
    if (login->value("consent", json()) != 1 || text(*login, "product_name") != App_Config::Product_Name ||
        text(*login, "product_version") != App_Config::Version ||
        text(*login, "product_enviroment") != Server_Config::Server())
        losses.lost["requests"] << "what the offline sign-in says: " + QString::fromStdString(login->dump()).left(300);
    return losses;
}

} // namespace Offline_Login
