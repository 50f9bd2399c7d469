#include "journeys/main_road/offline_login.h"

#include "core/app_config.h"
#include "journeys/main_road/rows.h"

#include <QSet>

using nlohmann::json;

namespace Offline_Login {
namespace {

using namespace Rows;

/// In this run of the test, by the name of its task: she has closed the application there.
QSet<QString> closed;

const QString in_the_van = "close the application in the van";

} // namespace

Safety_Round::Task closing(const QString& name) {
    return {.name = name,
            .perform =
                [name](Journey& app) {
                    // The van has no signal, whether or not she kept hers in the turbine.
                    if (name == in_the_van)
                        app.device.set_online(false);
                    app.tap("btn_Exit");
                    app.dialog().tap("accept_Button");
                    if (app.device.lifecycle().has_quit)
                        closed << name;
                },
            .is_stored = [name] { return closed.contains(name); },
            .scene = App_Config::BV_Home,
            .way = {"btn_Return"},
            .look = [](Journey& app) { return QString(app.device.lifecycle().has_quit ? "closed" : "open"); }};
}

Safety_Round::Task task() {
    return closing(in_the_van);
}

void prepare() {
    closed.clear();
}

Losses judge(Test_Backend& backend) {
    Losses losses;
    if (!closed.contains(in_the_van))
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
