/*
 * Queues incidents, attachments and telephones for the service desk, then compares what the test
 * backend received with what the device still counts as unsent. An attachment can go after the
 * answer to its incident brings a sys_id, so the tests follow the two together, through a lost
 * connection, a restart and an answer that lacks the sys_id. Connection, clock and faults belong
 * to the shared session and have to be set before the step that they are meant to affect.
 */
#include "modules/assets/module.h"
#include "modules/support/module.h"
#include "modules/support/upload/ih_service_now_sender.h"
#include "net/endpoints.h"
#include "net/unsent/unsent_work.h"
#include "support/db/test_database.h"
#include "support/session/test_session.h"
#include "sync/unsent/unsent_counts.h"

#include <gmock/gmock.h>

using namespace Server_Config;
using testing::ElementsAre;

namespace {

struct Service_Now : testing::Test, Test_Session {
    Service_Now() : Test_Session({.modules = {install_assets, install_support}}) {}

    static DO_Service_Now_Incident incident(const QString& id) {
        DO_Service_Now_Incident row;
        row.incident_id = id;
        row.caller_id = Users::lucia.alias;
        row.short_description = "La tableta no sincroniza";
        row.description = "Desde ayer";
        row.urgency = "2";
        row.u_phone = "600 000 001";
        return row;
    }

    // Name and content both derive from the id, so "a1" gives the file a1.txt with the content
    // YTE= and attachments with different ids never look alike.
    static DO_Service_Now_Attachment attachment(const QString& id) {
        DO_Service_Now_Attachment row;
        row.attachment_id = id;
        row.file_name = id + ".txt";
        row.binary = id.toUtf8().toBase64();
        return row;
    }

    static DO_Service_Now_Telephone phone(const QString& id, const QString& number) {
        DO_Service_Now_Telephone row;
        row.telephone_id = id;
        row.phone = number;
        row.user_uid = Users::lucia.alias;
        return row;
    }

    static int unsent() { return IH_Service_Now_Sender::Counter_SN_Requests(); }

    /// The sys_id that each attachment reached the server with.
    std::vector<std::string> attachments_sent() {
        std::vector<std::string> sent;
        // Each entry joins the two ids with a space, in the order of arrival; that order is no
        // part of what is tested, so the callers compare without it.
        for (const auto& request : backend.requests(SN_Attachment))
            sent.push_back(request.json()["attachment_id"].get<std::string>() + " " +
                           request.json()["sys_id"].get<std::string>());
        return sent;
    }

    // Reads the sys_id back from the backend's own row, so the expected value is the one the
    // server gave and not one fixed in the test.
    std::string sys_id_of(const QString& id) {
        return backend.row("sn_incidents", "incident_id", id.toStdString())["sys_id"];
    }
};

TEST_F(Service_Now, each_incident_takes_its_own_attachments_to_the_desk) {
    device.set_online(false);
    IH_Service_Now_Sender::Instance().Send_SN_Incident(incident("i1"), {attachment("a1"), attachment("a2")});
    IH_Service_Now_Sender::Instance().Send_SN_Incident(incident("i2"), {attachment("b1")});
    IH_Service_Now_Sender::Instance().Send_SN_Telephone(phone("t1", "600 111 111"));
    IH_Service_Now_Sender::Instance().Send_SN_Telephone(phone("t2", "600 222 222"));
    // Two incidents and one telephone make 3, because the second number takes the place of the
    // first. The topic's count below includes the three attachments as well, which makes 6.
    EXPECT_EQ(unsent(), 3) << "the attachments count once their incident has gone";
    EXPECT_EQ(count_unsent(Unsent_Topic::incidents), 6);

    device.set_online(true);
    device.clock().advance(6s);
    drain();

    EXPECT_EQ(backend.count(SN_Incident), 2);
    EXPECT_EQ(backend.count(SN_Telephone), 1);
    EXPECT_THAT(attachments_sent(), testing::UnorderedElementsAre("a1 " + sys_id_of("i1"), "a2 " + sys_id_of("i1"),
                                                                  "b1 " + sys_id_of("i2")));
    EXPECT_EQ(backend.row("users", "AliasUsuario", Users::lucia.alias.toStdString())["TelefonoServNow"], "600 222 222");
    EXPECT_EQ(unsent(), 0);
    EXPECT_EQ(count_unsent(Unsent_Topic::incidents), 0);
}

TEST_F(Service_Now, an_accepted_incident_is_never_opened_again_and_its_attachments_follow_alone) {
    backend.set_fault(SN_Attachment, Fault::fail().always());
    IH_Service_Now_Sender::Instance().Send_SN_Incident(incident("i1"), {attachment("a1"), attachment("a2")});
    drain();
    // The incident has been accepted by now, so its two attachments have begun to count.
    EXPECT_EQ(unsent(), 2);
    restart();
    backend.clear_faults();
    // Empties the record of requests so that the zero incidents expected below speak of the new
    // session alone. The backend's rows stay, and sys_id_of still reads them.
    backend.clear_journal();

    sign_in(); // which sends what was left
    drain();

    EXPECT_EQ(backend.count(SN_Incident), 0);
    EXPECT_THAT(attachments_sent(), testing::UnorderedElementsAre("a1 " + sys_id_of("i1"), "a2 " + sys_id_of("i1")));
    EXPECT_EQ(unsent(), 0);
}

TEST_F(Service_Now, an_incident_answered_without_its_sys_id_stays_with_its_attachments) {
    std::vector<QString> failures;
    QObject::connect(&Send_Reports::Instance(), &Send_Reports::failed,
                     [&](Shared::modules, const QString& kind) { failures.push_back(kind); });
    backend.set_fault(SN_Incident, Fault::answer(R"({"items":[{"incident_id":"i1","sys_id":""}]})"));
    IH_Service_Now_Sender::Instance().Send_SN_Incident(incident("i1"), {attachment("a1")});
    drain();

    EXPECT_THAT(failures, ElementsAre("DO_Service_Now_Incident"));
    EXPECT_EQ(backend.count(SN_Attachment), 0);
    // The one counted is the incident, as its attachment does not count while the incident waits.
    EXPECT_EQ(unsent(), 1);
    // IFNULL turns a missing value into the text NULL, which tells it apart from the empty sys_id
    // of the answer: that empty value must not have been copied to the attachment.
    EXPECT_THAT(cells(App_Config::DB_KEL, "SELECT IFNULL(sys_id, 'NULL') FROM DO_Service_Now_Attachment"),
                ElementsAre("NULL"));
}

} // namespace
