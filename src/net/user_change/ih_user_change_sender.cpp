/*
 * Puts on record which rows are still unsent at a change of user, and uploads that record until it
 * is accepted. A report gathers the identifiers from the unsent kinds of five modules, stores them
 * as one database row and sends that row at once. The row is deleted only on a successful answer,
 * so the method that sends all of them goes through exactly those still unconfirmed, in the order
 * of their insertion.
 */
#include "net/user_change/ih_user_change_sender.h"

#include "core/json/writer.h"
#include "core/log.h"
#include "db/dao.h"
#include "net/queue/request_manager.h"
#include "net/security_config.h"
#include "net/unsent/unsent_work.h"
#include "net/users/dao_user_auth.h"

#include <QUuid>

namespace {

/// The identifiers of one kind of unsent row.
struct Package {
    RECORD_BEGIN(Package);
    FIELD(QString, type);
    FIELD(QList<QString>, uids);
    RECORD_END();
};

std::vector<Package> Get_Pending_Elements_Uid() {
    using enum Shared::modules;
    std::vector<Package> packages;
    for (const Shared::modules module : {QOD, SAT, OC, CLD, SN}) {
        for (const Unsent_Kind& kind : Unsent::kinds_of(module)) {
            // A kind may come without a `uids` function; it then counts as having nothing unsent.
            const QStringList uids = kind.uids ? kind.uids() : QStringList();
            // Kinds with nothing unsent get no entry. If that holds for all of them, the list is
            // empty, and the report is stored and sent all the same.
            if (!uids.isEmpty())
                packages.push_back(
                    {"com.torvale.kel." + (kind.package_name.isEmpty() ? kind.name : kind.package_name), uids});
        }
    }
    return packages;
}

QByteArray body_of(const DO_User_Change_Notification& notification) {
    return Json::Object()
        .add("user_change_notification_uid", notification.user_change_notification_uid)
        .add("apitoken_uid", notification.apitoken_uid)
        .add("user_uid", notification.user_uid)
        .add("date", notification.date)
        .add("package_uids", notification.package_uids)
        .add("app_version", notification.app_version)
        .text();
}

} // namespace

void IH_User_Change_Sender::report_unsent_work() {
    DO_User_Change_Notification notification;
    notification.user_change_notification_uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    notification.apitoken_uid = Security_Config::Instance().api_Token();
    // The new user's login record must be held by now, since the alias is read from it.
    notification.user_uid = DAO_User_Auth::alias();
    notification.date = Date_Time::now_utc().to_string(App_Config::DB_DATETIME_SERVER_FORMAT);
    notification.package_uids = QString::fromUtf8(Json::write(Get_Pending_Elements_Uid()));
    notification.app_version = App_Config::Version;

    // Stored before it is sent, so that a request that fails or is cut short leaves a row to send
    // later.
    database(App_Config::DB_KEL).InsertOrReplace(notification);
    Send_User_Change_Notification(notification);
}

void IH_User_Change_Sender::Send_All_User_Change_Notification() {
    auto& db = database(App_Config::DB_KEL);
    for (const auto& stored :
         db.Query<DO_User_Change_Notification>("SELECT * FROM DO_User_Change_Notification ORDER BY rowid"))
        Send_User_Change_Notification(stored);
}

void IH_User_Change_Sender::Send_User_Change_Notification(const DO_User_Change_Notification& notification) {
    const QString uid = notification.user_change_notification_uid;
    auto request = make_request(Server_Config::User_Change_Notification, body_of(notification));
    request->ID = uid; // so that the resend at the end of the login does not repeat one that is under way
    request->of_the_device = true;
    // The identifier is captured by value, because the answer may come after `notification` is
    // gone.
    request->expect_one<DO_User_Change_Notification>(this, [uid](const DO_User_Change_Notification&) {
        database(App_Config::DB_KEL)
            .Execute("DELETE FROM DO_User_Change_Notification WHERE user_change_notification_uid = ?", uid);
    });
    // A failure is only logged: the row stays for the next `Send_All_User_Change_Notification`.
    request->on_failure(
        this, [](const Error_Package&) { Debug_Handler::Debug_Message_Show("OTHER-ERROR", Shared::modules::OTHER); });
    Request_Manager::Instance().Create_Request(request);
}
