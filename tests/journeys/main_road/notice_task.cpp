#include "journeys/main_road/notice_task.h"

#include "core/app_config.h"
#include "db/db_access.h"
#include "journeys/main_road/alert_task.h"
#include "journeys/main_road/record_check.h"
#include "journeys/main_road/rows.h"
#include "modules/notifications/rows/do_kel_notification.h"
#include "net/endpoints.h"
#include "sync/binaries/dao_binary.h"

using nlohmann::json;

namespace Notice_Task {
namespace {

using namespace Rows;

void read_the_notice(Journey& app) {
    app.tap_text(notice);
    app.tap("btn_Dismiss");
    Record_Check::tapped(marked_read, app);
    app.with_text(notice).tap("tgl_Visto");
}

/// A receipt of that communication whose send the server did not apply: it waits for the next change of a
/// communication, which her day does not reach.
bool waits(Test_Backend& backend, const QString& path, const QString& uid) {
    return std::ranges::any_of(backend.requests(path), [&](const Received_Request& receipt) {
        return text(receipt.json(), "communication_uid") == uid && !receipt.applied;
    });
}

/// The communications that her device had taken, and owed a receipt of, when she handed it over.
QStringList taken;

/// Each communication that her device took reached the server as notified, unless its receipt failed and waits, as
/// one that a killed run left unsent does, for the next change of a communication.
void judge_notify_receipts(Test_Backend& backend, QStringList& lost) {
    for (const QString& uid : std::as_const(taken)) {
        const std::vector<json> rows = where(backend, "communications", "communication_uid", {uid});
        if (!rows.empty() && rows.front().value("sent_notify", 0) == 1)
            continue;
        if (!waits(backend, Server_Config::Send_Notify, uid) && !receipt_left_unsent)
            lost << "the receipt of " + uid + ", which her device took and never sent";
    }
}

/// A document of the repository, as a request or a confirmation names it.
QString document_id(const json& member) {
    return QString::fromStdString(member.dump()).remove('"');
}

/// Each document that she fetched from the repository is confirmed, as hers, and nothing else is.
void judge_confirmations(Test_Backend& backend, QStringList& lost, QStringList& doubled) {
    QSet<QString> fetched;
    for (const Received_Request& request : backend.requests("kel/repository/sync/raw/"))
        if (request.applied)
            fetched << document_id(request.json()["id"]);
    QSet<QString> confirmed;
    for (const json& confirmation : where(backend, "document_confirmations", "user_uid", {Users::lucia.alias})) {
        const QString repository = document_id(confirmation["repository_id"]);
        confirmed << repository;
        if (!fetched.contains(repository))
            doubled << "a confirmation of the document " + repository + ", which she never fetched";
    }
    // One that failed waits for the resend loop, which the rest of her day may not reach.
    QSet<QString> failed;
    for (const Received_Request& request : backend.requests(Server_Config::Repository_Confirmation))
        if (const json body = request.json(); !request.applied && body.is_array())
            for (const json& confirmation : body)
                failed << document_id(confirmation["repository_id"]);
    // A content whose answer a stop cut off never reached the device, which owes no confirmation for it.
    for (const QString& repository : fetched)
        if (!confirmed.contains(repository) && !failed.contains(repository) &&
            DAO_Binary::Has_Binary(repository, App_Config::DB_Document_Binary))
            lost << "the confirmation of the document " + repository;
}

/// What the server lacks of her communication whose description begins so: the communication itself (`what`), or the
/// receipt that gives it that status, unless a send of that receipt failed or, where it may be, a killed run left it
/// unsent.
void judge_receipt(Test_Backend& backend, const QString& beginning, int status, const QString& path,
                   const QString& what, bool may_be_left_unsent, QStringList& lost) {
    const auto communications = backend.rows("communications");
    const auto hers = std::ranges::find_if(communications, [&](const json& row) {
        return text(row, "user_uid") == Users::lucia.alias && text(row, "description").startsWith(beginning);
    });
    if (hers == communications.end())
        return void(lost << what);
    if ((*hers)["status"] != status && !may_be_left_unsent && !waits(backend, path, text(*hers, "communication_uid")))
        lost << "the receipt of " + what;
}

} // namespace

QString read_by(const QString& description) {
    return description.startsWith(Alert_Task::alert) ? Alert_Task::opened : marked_read;
}

bool has_come_to(const QString& beginning, int status) {
    return database(App_Config::DB_KEL)
        .Exists("SELECT 1 FROM DO_KEL_notification WHERE Description LIKE ? AND Status >= ?", beginning + '%', status);
}

Safety_Round::Task task() {
    return {
        .name = "read the notice",
        .perform = read_the_notice,
        .is_stored = [] { return has_come_to(notice, int(Notification_Status::read)); },
        .scene = App_Config::Notificaciones,
        .way = {"btn_Notification"},
        // As the list shows it: once read, it cannot be unread.
        .look = [](Journey& app) { return QString(app.with_text(notice).is_enabled("tgl_Visto") ? "unread" : "read"); },
        .needs_signal = true};
}

void prepare() {
    receipt_left_unsent = false;
    taken.clear();
}

void note_what_was_taken() {
    taken.clear();
    for (const QString& uid : database(App_Config::DB_KEL)
                                  .Query<QString>("SELECT Communication_uid FROM DO_KEL_notification WHERE "
                                                  "Date_notify IS NOT NULL"))
        taken << uid;
}

Losses judge(Test_Backend& backend) {
    Losses losses;
    judge_receipt(backend, notice, 2, Server_Config::Send_Read, "the notice", receipt_left_unsent,
                  losses.lost["notices"]);
    if (Alert_Task::read_here)
        judge_receipt(backend, Alert_Task::alert, 3, Server_Config::Send_Document_Read, "the alert's PDF", false,
                      losses.lost["notices"]);
    judge_notify_receipts(backend, losses.lost["notices"]);
    judge_confirmations(backend, losses.lost["notices"], losses.doubled["notices"]);
    return losses;
}

} // namespace Notice_Task
