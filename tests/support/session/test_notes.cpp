/*
 * Keeps notes in a table of their own and sends the pending ones through the application's request
 * queue. `write` stores a note as pending, `send` queues it, and the server's answer clears the
 * mark. Counting, listing and sending all read `unsent`, so they agree on what is left.
 */
#include "support/session/test_notes.h"

#include "core/app_config.h"
#include "core/json/writer.h"
#include "core/modules.h"
#include "db/dao.h"
#include "db/table_entry.h"
#include "net/queue/request_manager.h"

namespace Test_Notes {
namespace {

struct Test_Note : DO {
    ROW_BEGIN(Test_Note, DO);
    FIELD(QString, uid, .key = true);
    FIELD(bool, pending);
    ROW_END();
};

constexpr auto module = Shared::modules::CLD;

auto& db() {
    return database(App_Config::DB_CheckList);
}

// The note stays pending until an answer arrives; after a failure it is still in `unsent` and can
// be sent again.
void send(const QString& uid) {
    Send_Reports* reports = &Send_Reports::Instance();
    auto request = make_request(path, Json::Object().add("uid", uid).text());
    request->OID = uid;
    request->expect_text(reports, [reports, uid](const QByteArray&) {
        // Comes before the signal, so that whoever counts the unsent notes on hearing it no longer
        // finds this one.
        db().Execute("UPDATE Test_Note SET pending = 0 WHERE uid = ?", uid);
        emit reports->sent(module, "Test_Note");
    });
    request->on_failure(reports, [reports](const Error_Package&) { emit reports->failed(module, "Test_Note"); });
    Request_Manager::Instance().Create_Request(request);
}

} // namespace

void install(Modules& modules) {
    modules.add(table<Test_Note>(App_Config::DB_CheckList, Reset::keeps_unsent));
    // Discarding deletes only pending notes; those already sent still count in `stored`.
    modules.add(Unsent_Work{.module = module,
                            .send_all = [](Send_Occasion) { std::ranges::for_each(unsent(), send); },
                            .kinds = {{.name = "Test_Note",
                                       .count = [] { return int(unsent().size()); },
                                       .uids = unsent,
                                       .label = "txt_Feedback_Downloading_CLD_Answer_Row",
                                       .discard = [] { db().Execute("DELETE FROM Test_Note WHERE pending"); }}}});
}

void write(const QString& uid) {
    db().Execute("INSERT INTO Test_Note (uid, pending) VALUES (?, 1)", uid);
}

QStringList unsent() {
    // Ordering by rowid lists the notes as they were inserted, and so sends them in that order.
    const auto uids = db().Query<QString>("SELECT uid FROM Test_Note WHERE pending ORDER BY rowid");
    return {uids.begin(), uids.end()};
}

int stored() {
    return db().Scalar<int>("SELECT COUNT(*) FROM Test_Note");
}

} // namespace Test_Notes
