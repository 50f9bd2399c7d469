#include "journeys/main_road/offline_login.h"

#include "core/app_config.h"
#include "journeys/main_road/rows.h"

#include <QDateTime>

using nlohmann::json;

namespace Offline_Login {
namespace {

using namespace Rows;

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
    // Each sign-in whole, its moment the launch's, is compared with the rest of her records (`whole_records.cpp`).
    const json logins = backend.rows("offline_logins");
    if (std::ranges::none_of(logins, [](const json& login) {
            return text(login, "user_uid").compare(Users::lucia.upn, Qt::CaseInsensitive) == 0;
        }))
        losses.lost["requests"] << "the offline sign-in in the van: " + QString::fromStdString(logins.dump()).left(300);
    return losses;
}

} // namespace Offline_Login
