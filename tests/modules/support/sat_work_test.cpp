/*
 * Checks what support work leaves on the device: contents fetched on demand, outboxes that outlive
 * a reset, closure answers shown before they are sent, and drafts thrown away. Most tests go
 * offline, queue work through SAT_Work or the incident sender, and read the tables directly to see
 * what is kept. Those that go online again then compare the backend's journal or rows. The fixture
 * downloads the module's data first and clears the journal after it, so later counts belong to the
 * test.
 */
#include "core/json/writer.h"
#include "db/clean_db.h"
#include "modules/assets/module.h"
#include "modules/support/download/document_content.h"
#include "modules/support/module.h"
#include "modules/support/queries/dao_sat.h"
#include "modules/support/queries/dao_sat_document.h"
#include "modules/support/upload/ih_service_now_sender.h"
#include "modules/support/upload/sat_work.h"
#include "net/endpoints.h"
#include "support/db/test_database.h"
#include "support/session/test_session.h"
#include "sync/download/sync_manager.h"
#include "sync/unsent/unsent_counts.h"

#include <gmock/gmock.h>

using namespace Server_Config;
using testing::ElementsAre;
using testing::Not;

namespace {

struct SAT_Work_On_Device : testing::Test, Test_Session {
    SAT_Work_On_Device() : Test_Session({.modules = {install_assets, install_support}}) {
        Sync_Manager::Sync_Master_Data_Module(BV_Module::SAT);
        EXPECT_TRUE(eventually([] { return Sync_Manager::has_completed(BV_Module::SAT); }));
        drain();
        backend.clear_journal();
    }

    static std::vector<QString> stored(const QString& query, const auto&... arguments) {
        return cells(App_Config::DB_KEL, query, arguments...);
    }

    /// A document that the desk attached to one of Lucía's requests.
    static QString desk_document() { return stored("SELECT Document_Uid FROM DO_SAT_Document LIMIT 1")[0]; }
};

TEST_F(SAT_Work_On_Device, a_desk_document_is_fetched_once_stored_and_a_failed_fetch_can_be_tried_again) {
    const QString uid = desk_document();
    EXPECT_FALSE(DAO_SAT_Binary::has_content(uid));
    QObject form;
    QStringList outcomes;
    const auto fetch = [&] {
        // The callbacks write to a list outside the lambda, and the wait below ends with the first
        // outcome. Both callbacks report here, so a failure ends the wait as well as a success.
        SAT_Document_Content::fetch(
            &form, uid, [&] { outcomes << "stored"; }, [&](const QString&) { outcomes << "failed"; });
        EXPECT_TRUE(eventually([&] { return !outcomes.isEmpty(); }));
    };

    backend.set_fault(Get_Document, Fault::answer(R"({"document_uid":")" + uid + R"(","binary":null})"));
    fetch();
    EXPECT_THAT(outcomes, ElementsAre("failed"));
    EXPECT_FALSE(DAO_SAT_Binary::has_content(uid)) << "no content is none";

    // Without this the old outcome would end the next wait at once, before the second fetch had
    // answered.
    outcomes.clear();
    fetch();
    EXPECT_THAT(outcomes, ElementsAre("stored"));
    EXPECT_TRUE(DAO_SAT_Binary::has_content(uid));
    // The device keeps the content as Base64 text, while the backend returns the plain bytes, so
    // it is decoded before the comparison.
    EXPECT_EQ(QByteArray::fromBase64(DAO_SAT_Binary::Select_Binary_By_Binary_Uid(uid)->Binary.toLatin1()),
              backend.file(uid));
    EXPECT_EQ(backend.count(Get_Document), 2);
}

TEST_F(SAT_Work_On_Device, a_reset_that_keeps_unsent_work_keeps_every_outbox_of_both_desks) {
    device.set_online(false);
    const QString sent = stored("SELECT Report_uid FROM DO_SAT WHERE Delivery_status = 'Close' LIMIT 1")[0];
    DAO_SAT::Insert_New_SAT("NEW");
    DAO_SAT::Update_SAT("User_uid", Users::lucia.alias, "NEW");
    DAO_SAT::Update_SAT("Date", "2024-05-23 08:15:00.000", "NEW");
    SAT_Work::send_request("NEW", Users::lucia.alias);
    SAT_Work::add_comment(sent, "Sigue igual", Users::lucia.alias);
    DO_SAT_Feedback answer;
    answer.Report_uid = sent;
    answer.Status_uid = Shared::Asignado_Uid;
    SAT_Work::answer_closure(answer);
    DO_Service_Now_Incident incident;
    incident.incident_id = "i1";
    IH_Service_Now_Sender::Instance().Send_SN_Incident(incident);

    // The device is offline and nothing can have been sent, so each row still found below was kept
    // by the cleaning itself.
    Clean_DB::clean_All_DBS_Except_Pendings(false);

    EXPECT_THAT(stored("SELECT Delivery_status FROM DO_SAT WHERE Report_uid = 'NEW'"), ElementsAre("Pending"));
    EXPECT_THAT(stored("SELECT Notes_new FROM DO_SAT WHERE Report_uid = ?", sent), ElementsAre("Sigue igual"));
    EXPECT_THAT(stored("SELECT COUNT(*) FROM DO_SAT_Feedback"), ElementsAre("1"));
    EXPECT_THAT(stored("SELECT COUNT(*) FROM DO_Service_Now_Incident"), ElementsAre("1"));
    EXPECT_THAT(stored("SELECT COUNT(*) FROM DO_SAT_Types"), ElementsAre("0")) << "what can be downloaded again goes";
}

TEST_F(SAT_Work_On_Device, an_answer_to_the_desks_closure_shows_on_the_request_at_once_and_goes_once) {
    const auto asked = stored("SELECT Report_uid FROM DO_SAT WHERE Status_uid = ?", Shared::Solicitud_de_Cierre_Uid);
    ASSERT_FALSE(asked.empty());
    const QString uid = asked.front();
    struct Answer {
        QString status;
        QString rating;
    };
    for (const auto& [status, rating] : {Answer{Shared::Cerrada_Uid, "4"}, Answer{Shared::Asignado_Uid, ""}}) {
        SCOPED_TRACE(status.toStdString());
        // The round before left its own answer as the status. The request is put back to where the
        // desk asks for the closure, so that both answers start alike.
        DAO_SAT::Update_SAT("Status_uid", Shared::Solicitud_de_Cierre_Uid, uid);
        device.set_online(false);
        DO_SAT_Feedback answer;
        answer.Report_uid = uid;
        answer.Status_uid = status;
        answer.Rating = rating;
        answer.Report_resolution = "Cambiado el encoder";
        answer.Changed_By = Users::lucia.alias;
        SAT_Work::answer_closure(answer);
        EXPECT_THAT(stored("SELECT Status_uid FROM DO_SAT WHERE Report_uid = ?", uid), ElementsAre(status))
            << "offline, the list and the form show her answer";
        EXPECT_THAT(stored("SELECT Resolution FROM DO_SAT WHERE Report_uid = ?", uid),
                    Not(ElementsAre(answer.Report_resolution)))
            << "the resolution stays the desk's until the desk answers";
        // A rejection has no rating, so this is checked in the confirmation's round alone.
        if (!rating.isEmpty())
            EXPECT_THAT(stored("SELECT Rating FROM DO_SAT WHERE Report_uid = ?", uid), ElementsAre(rating));

        backend.clear_journal();
        device.set_online(true);
        device.clock().advance(std::chrono::seconds(6)); // for the connection to become usable
        drain();
        device.clock().advance(std::chrono::minutes(2)); // a resend finds nothing left of it
        drain();
        // The journal is cleared in each round, so this is one call for this answer, with the
        // later resend included.
        EXPECT_EQ(backend.count(Update_SAT), 1);
        EXPECT_EQ(backend.row("sat_requests", "report_uid", uid.toStdString())["status_uid"], status.toStdString());
    }
}

TEST_F(SAT_Work_On_Device, an_unsent_incident_does_not_hold_back_a_reconfiguration_but_a_request_does) {
    DO_Service_Now_Incident incident;
    incident.incident_id = "i1";
    device.set_online(false);
    IH_Service_Now_Sender::Instance().Send_SN_Incident(incident);
    // Two different questions: the first includes incidents, the second, which decides on a
    // reconfiguration, does not. The same incident therefore gives true and then false, and the
    // closure answer below turns the second to true.
    EXPECT_TRUE(Is_Pending_Anything());
    EXPECT_FALSE(IH_Pending_Exist::Exist_Pendings_Elements());

    DO_SAT_Feedback answer;
    // No such request has been stored by this test; the waiting answer alone is enough to count.
    answer.Report_uid = "R";
    SAT_Work::answer_closure(answer);
    EXPECT_TRUE(IH_Pending_Exist::Exist_Pendings_Elements());
}

TEST_F(SAT_Work_On_Device, a_thrown_away_request_takes_its_documents_links_and_contents_and_sends_nothing) {
    DAO_SAT::Insert_New_SAT("DRAFT");
    DO_SAT_Document document;
    document.Document_Uid = "D";
    document.Report_Uid = "DRAFT";
    document.Binary = "QUJD";
    // Stores the document together with its link and its content, the traces that have to be gone
    // after the discard.
    DAO_SAT_Document::add_document(document, "QUJD");

    SAT_Work::discard_open("DRAFT");
    drain();

    EXPECT_FALSE(DAO_SAT::Select_SAT_By_Report_Uid("DRAFT"));
    EXPECT_THAT(stored("SELECT COUNT(*) FROM DO_SAT_Document_Relation WHERE Report_Uid = 'DRAFT'"), ElementsAre("0"));
    EXPECT_FALSE(DAO_SAT_Binary::has_content("D"));
    // Counts calls of any kind. A draft that was not sent is unknown to the server, so there is
    // nothing to tell it.
    EXPECT_EQ(backend.count(), 0);
}

} // namespace

namespace {

TEST_F(SAT_Work_On_Device, the_next_user_first_sends_the_previous_ones_requests_and_incidents) {
    device.set_online(false);
    DAO_SAT::Insert_New_SAT("LEFT");
    DAO_SAT::Update_SAT("User_uid", Users::lucia.alias, "LEFT");
    DAO_SAT::Update_SAT("Title", "Fuga", "LEFT");
    DAO_SAT::Update_SAT("Date", "2024-05-23 08:15:00.000", "LEFT");
    DAO_SAT::Update_SAT("Type_uid", "5A1C0D2E-0002-4B7A-9C11-5A7E00000002", "LEFT");
    SAT_Work::send_request("LEFT", Users::lucia.alias);
    DO_Service_Now_Incident incident;
    incident.incident_id = "i1";
    incident.caller_id = Users::lucia.alias;
    incident.short_description = "Sin cobertura";
    incident.urgency = "3";
    IH_Service_Now_Sender::Instance().Send_SN_Incident(incident);
    // The work was queued under Lucía and has to come from storage, since the run that queued it
    // is over before Marcos signs in.
    restart();
    device.set_online(true);

    begin_login(Users::marcos);
    ASSERT_TRUE(await_login().next);

    // Read straight after the login, with no drain between: the previous user's work has to be on
    // the server by the time the login finishes, because the device is then cleared of it.
    const auto created = backend.row("sat_requests", "report_uid", "LEFT");
    EXPECT_EQ(created["user_uid"], Users::lucia.alias.toStdString());
    // Both the owner and the author of the change stay Lucía, although the sending happens during
    // the login of Marcos.
    EXPECT_EQ(created["changed_by"], Users::lucia.alias.toStdString());
    EXPECT_EQ(backend.row("sn_incidents", "incident_id", "i1")["caller_id"], Users::lucia.alias.toStdString());
    EXPECT_FALSE(DAO_SAT::Select_SAT_By_Report_Uid("LEFT")) << "the device is hers no more";
}

} // namespace
