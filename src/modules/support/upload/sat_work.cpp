/*
 * Writes what the technician does into the local tables, then passes it to the sender. Where a
 * stored request is sent, its row is read back after the write, so the sender gets it with the new
 * marks and author. Writes that belong together share one transaction on `kel()`, and the sender
 * is called only after it has ended.
 */
#include "modules/support/upload/sat_work.h"

#include "core/app_config.h"
#include "db/db_access.h"
#include "modules/support/queries/dao_sat.h"
#include "modules/support/queries/dao_sat_document.h"
#include "modules/support/upload/ih_sat_sender.h"

namespace {

SQLiteConnection& kel() {
    return database(App_Config::DB_KEL);
}

} // namespace

namespace SAT_Work {

void send_request(const QString& report_uid, const QString& user_uid) {
    kel().RunInTransaction([&] {
        kel().Execute("UPDATE DO_SAT SET Changed_By = ?, Delivery_status = 'Pending' WHERE Report_uid = ?", user_uid,
                      report_uid);
        DAO_SAT_Document::Update_Document_Pending_Status(true, report_uid);
    });
    // Read after the transaction, so that the copy carries the new `Changed_By` and the pending
    // status. An unknown uid updates no row, finds none here and sends nothing.
    const auto request = DAO_SAT::Select_SAT_By_Report_Uid(report_uid);
    if (!request)
        return;
    IH_SAT_Sender::Instance().Send_SAT_Elements({*request},
                                                DAO_SAT_Document::Select_SAT_Documents_By_Report_Uid(report_uid));
}

void send_documents(const std::vector<std::pair<DO_SAT_Document, QString>>& documents) {
    std::vector<DO_SAT_Document> stored;
    // The sender waits for the whole list: if storing one document throws, those before it stay
    // stored and this call sends none.
    for (const auto& [document, content] : documents) {
        DAO_SAT_Document::add_document(document, content);
        stored.push_back(document);
    }
    IH_SAT_Sender::Instance().Send_SAT_Elements({}, stored);
}

void add_comment(const QString& report_uid, const QString& comment, const QString& user_uid) {
    // `Notes_new` holds a single text, so a later comment overwrites the one there.
    kel().Execute("UPDATE DO_SAT SET Changed_By = ?, Notes_new = ?, Update_sat_pending = 1, Delivery_status = "
                  "'Pending' WHERE Report_uid = ?",
                  user_uid, comment, report_uid);
    if (const auto request = DAO_SAT::Select_SAT_By_Report_Uid(report_uid))
        IH_SAT_Sender::Instance().Send_SAT_Update_Comment(*request);
}

void remove_sent(const QString& report_uid) {
    // The mark is set before the row is read, so the row handed over already has it.
    DAO_SAT::Update_SAT("Disable_pending_send", 1, report_uid);
    if (const auto request = DAO_SAT::Select_SAT_By_Report_Uid(report_uid))
        IH_SAT_Sender::Instance().Send_SAT_Disable(*request);
}

void discard_open(const QString& report_uid) {
    DAO_SAT::remove_request(report_uid);
}

void answer_closure(const DO_SAT_Feedback& feedback) {
    // The request shows her answer at once, and offers the closure no more. Its resolution stays the desk's until the
    // desk answers: the answer carries it, and a second answer replaces the first whole.
    kel().RunInTransaction([&] {
        DAO_SAT::Insert_SAT_Feedback(feedback);
        kel().Execute("UPDATE DO_SAT SET Status_uid = ?, Changed_By = ? WHERE Report_uid = ?", feedback.Status_uid,
                      feedback.Changed_By, feedback.Report_uid);
        // An empty rating means a rejection: the rating, evaluation and close date of the request
        // then keep their values. A rating of "4" is stored as the number 4, together with the
        // other two.
        if (!feedback.Rating.isEmpty())
            kel().Execute("UPDATE DO_SAT SET Rating = ?, Evaluation = ?, Close_date = ? WHERE Report_uid = ?",
                          feedback.Rating.toInt(), feedback.Report_evaluation, feedback.Close_date,
                          feedback.Report_uid);
    });
    IH_SAT_Sender::Instance().Send_SAT_Feedback(feedback);
}

} // namespace SAT_Work
