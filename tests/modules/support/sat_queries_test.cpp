/*
 * Runs the support module's queries against a test database. Requests are put in with a delivery
 * status and optional extra columns, documents with a pending mark, and each test compares what
 * the lists return. The later tests use the module's own insert, update and remove calls, and
 * check that the request, document, link and content tables stay in step.
 */
#include "modules/support/module.h"
#include "modules/support/queries/dao_sat.h"
#include "modules/support/queries/dao_sat_document.h"
#include "support/db/test_database.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

struct SAT_Queries : Database_Test {
    SAT_Queries() : Database_Test({install_support}) {}

    // An empty state is stored as a null string, to stand for a request without any delivery
    // status. The text in "more" goes straight into the SQL, so it must be a valid list of
    // assignments.
    static void request(const QString& uid, const QString& state, const QString& more = "") {
        database(App_Config::DB_KEL)
            .Execute("INSERT INTO DO_SAT (Report_uid, Delivery_status) VALUES (?, ?)", uid,
                     state.isEmpty() ? QString() : state);
        if (!more.isEmpty())
            database(App_Config::DB_KEL).Execute("UPDATE DO_SAT SET " + more + " WHERE Report_uid = ?", uid);
    }

    // Writes the document row alone, without link or content rows. Binary is filled so that a list
    // that returned it would be noticed.
    static void document(const QString& uid, const QString& report, bool pending = true) {
        DO_SAT_Document row;
        row.Document_Uid = uid;
        row.Report_Uid = report;
        row.Pending = pending;
        row.Binary = "QUJD";
        database(App_Config::DB_KEL).Insert(row);
    }

    template <class Rows>
    static std::vector<QString> uids(const Rows& rows) {
        std::vector<QString> result;
        for (const auto& row : rows)
            result.push_back(row->Report_uid);
        return result;
    }
};

// Lists may overlap: "removed" is still a sent request while its removal waits. A pending comment
// takes a request out of the list of new ones, so that it is not sent as new again. An empty
// Disabled_by_user counts as not hidden and reads as 0.
TEST_F(SAT_Queries, each_list_takes_its_own_requests) {
    request("open", "Open");
    request("new", "Pending");
    request("commented", "Pending", "Update_sat_pending = 1");
    request("removed", "Close", "Disable_pending_send = 1");
    request("sent", "Close", "Disabled_by_user = 0");
    request("blank", "Close", "Disabled_by_user = ''");
    request("hidden", "Close", "Disabled_by_user = 1");

    EXPECT_THAT(uids(DAO_SAT::Select_SAT_Open()), ElementsAre("open"));
    EXPECT_THAT(uids(DAO_SAT::Select_SAT_Pending()), ElementsAre("new"));
    EXPECT_THAT(uids(DAO_SAT::Select_SAT_Update_Pending()), ElementsAre("commented"));
    EXPECT_THAT(uids(DAO_SAT::Select_Pending_Disabled_SAT()), ElementsAre("removed"));
    EXPECT_THAT(uids(DAO_SAT::Select_SAT_Close()), ElementsAre("removed", "sent", "blank"));
    EXPECT_EQ(DAO_SAT::Select_SAT_By_Report_Uid("blank")->Disabled_by_user, 0);
    EXPECT_FALSE(DAO_SAT::Select_SAT_By_Report_Uid("none"));
}

// Only the document of the open draft is held back, and the one marked as done is left out. A
// missing request or one without a status does not block its document. The document of the sent
// request was stored first but comes last.
TEST_F(SAT_Queries, pending_documents_wait_for_their_request_and_come_once) {
    request("open", "Open");
    request("new", "Pending");
    request("sent", "Close");
    request("stateless", "");
    document("of sent", "sent");
    document("of open", "open");
    document("of new", "new");
    document("orphan", "missing");
    document("stateless", "stateless");
    document("done", "new", false);

    std::vector<QString> listed;
    for (const DO_SAT_Document& row : DAO_SAT_Document::Select_SAT_Documents_Pending()) {
        listed.push_back(row.Document_Uid);
        EXPECT_TRUE(row.Binary.isNull()) << "a list never carries the contents";
    }
    EXPECT_THAT(listed, ElementsAre("of new", "orphan", "stateless", "of sent"));
    // The count must follow the same rule as the list: six documents less the draft's and the
    // finished one.
    EXPECT_EQ(DAO_SAT_Document::count_pending(), 4);
}

// Chosen levels must all match: machine 7 with subsystem 3 leaves "a", since "b" has subsystem 4
// and "c" has machine 8.
TEST_F(SAT_Queries, the_structure_filter_joins_the_chosen_levels) {
    request("a", "Close", "Machine_id = 7, Subsystem_template_id = 3");
    request("b", "Close", "Machine_id = 7, Subsystem_template_id = 4");
    request("c", "Close", "Machine_id = 8, Subsystem_template_id = 3, Deployment_id = 2");
    // A level of -1 means not chosen, so a map full of them returns every request. Keys the filter
    // does not use, such as subsystem_model, are ignored even when they hold a value.
    const QVariantMap none{{"deployment", -1}, {"machine", -1}, {"subsystem_model", -1}};

    EXPECT_THAT(uids(DAO_SAT::Select_Filter_All_SAT({{"machine", 7}, {"subsystem_template", 3}, {"deployment", -1}})),
                ElementsAre("a"));
    EXPECT_THAT(uids(DAO_SAT::Select_Filter_All_SAT(none)), ElementsAre("a", "b", "c"));
    EXPECT_THAT(uids(DAO_SAT::Select_Filter_All_SAT({{"subsystem_model", 5}, {"system_template_model", 1}})),
                ElementsAre("a", "b", "c"));
    EXPECT_THAT(uids(DAO_SAT::Select_Filter_All_SAT({{"deployment", 2}})), ElementsAre("c"));
}

TEST_F(SAT_Queries, a_document_goes_with_its_link_and_its_content) {
    request("sent", "Close");
    // Two documents on one request show that removing the first leaves the link and content of the
    // second alone.
    for (const QString uid : {"D1", "D2"}) {
        DO_SAT_Document row;
        row.Document_Uid = uid;
        row.Report_Uid = "sent";
        row.Name = uid + ".pdf";
        DAO_SAT_Document::add_document(row, "QUJD");
    }
    EXPECT_TRUE(DAO_SAT_Binary::has_content("D1"));
    EXPECT_EQ(DAO_SAT_Document_Relation::count_pending(), 0) << "not before the server names the document";
    EXPECT_EQ(DAO_SAT_Document::count_pending(), 2);

    DAO_SAT_Document::remove_document("D1", "sent");
    EXPECT_FALSE(DAO_SAT_Document::Exist_Photo_Binary("D1"));
    EXPECT_FALSE(DAO_SAT_Binary::has_content("D1"));
    // The surviving link is keyed by document and request, here "D2_sent".
    EXPECT_THAT(cells(App_Config::DB_KEL, "SELECT Document_SAT_Relation_Uid FROM DO_SAT_Document_Relation"),
                ElementsAre("D2_sent"));

    // Removing the request must also take its links and the contents of its documents, or they
    // would stay behind with nothing pointing to them.
    DAO_SAT::remove_request("sent");
    EXPECT_THAT(cells(App_Config::DB_KEL, "SELECT COUNT(*) FROM DO_SAT_Document_Relation"), ElementsAre("0"));
    EXPECT_THAT(cells(App_Config::DB_KEL, "SELECT COUNT(*) FROM DO_SAT"), ElementsAre("0"));
    EXPECT_FALSE(DAO_SAT_Binary::has_content("D2"));
}

TEST_F(SAT_Queries, a_new_request_is_open_and_pending) {
    DAO_SAT::Insert_New_SAT("NEW");
    // Columns are updated one at a time by name, with text and numbers alike.
    DAO_SAT::Update_SAT("Title", "Ruido", "NEW");
    DAO_SAT::Update_SAT("Priority_id", 3, "NEW");
    const auto row = DAO_SAT::Select_SAT_By_Report_Uid("NEW");
    EXPECT_EQ(row->Delivery_status, "Open");
    EXPECT_EQ(row->Status_uid, Shared::Pendiente_Uid);
    EXPECT_EQ(row->Title, "Ruido");
    EXPECT_EQ(row->Priority_id, 3);
    // 19 characters is the length of a date and time to the second, such as 2024-05-23 08:15:00,
    // without milliseconds.
    EXPECT_EQ(row->Created_at.size(), 19);
}

} // namespace
