#include "core/json/error_package.h"
#include "core/words.h"
#include "db/clean_db.h"
#include "modules/assets/module.h"
#include "modules/assets/rows/structure.h"
#include "modules/pending_jobs/attachments/attachment_content.h"
#include "modules/pending_jobs/module.h"
#include "modules/pending_jobs/queries/dao_materials.h"
#include "modules/pending_jobs/queries/dao_pending.h"
#include "modules/pending_jobs/queries/dao_pending_writes.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/views/vdo_pending.h"
#include "modules/pending_jobs/write_back/write_answers.h"
#include "modules/pending_jobs/write_back/write_bodies.h"
#include "modules/pending_jobs/write_back/write_requests.h"
#include "support/db/test_database.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

TEST(Write_Answers, only_the_servers_own_word_OT_drops_a_write) {
    using enum Write_Failure;
    const std::tuple<const char*, const char*, Write_Failure> cases[] = {
        {"500", "La OT 4711 está cerrada", work_order_shut},
        {"500", "BMXAA4129E: OT no válida", refused},
        {"0", "<p>BMXAA4129E</p>", refused},
        {"404", "404 NOT FOUND", uncertain},
        {"500", "CANNOT CONNECT, SE AGOTÓ EL TIEMPO, OTÓN", uncertain},
        {"0", "Host OT not found", uncertain},
    };
    for (const auto& [code, message, expected] : cases)
        EXPECT_EQ(failure_of({{.code = code, .message = message}}), expected) << message;
}

TEST(Write_Answers, not_found_is_known_in_every_spelling_but_not_in_a_jobs_own_words) {
    for (const char* answer : {R"({"response":null})", "{ \"response\" :\n null, \"items\": [] }",
                               R"({"Response": null})", "Response: null", R"("Response: null")"})
        EXPECT_TRUE(says_not_found(answer)) << answer;
    for (const char* answer : {R"({"description":"Response: null","response":"1001"})",
                               R"({"filename":"Response: null","docinfoid":"9"})", "{}", ""})
        EXPECT_FALSE(says_not_found(answer)) << answer;
}

TEST(Materials, repeated_items_are_added_up_where_they_first_appear) {
    std::vector<DO_Pending_Materials> lines;
    for (const auto& [item, quantity] : {std::pair{"A", "1.5"}, {"B", "2"}, {"A", "2"}}) {
        lines.emplace_back().Itemnum = item;
        lines.back().Itemqty = quantity;
    }
    EXPECT_THAT(column_of(Data_Tools::Check_Materials_Duplicated(lines), &DO_Pending_Materials::Itemqty),
                ElementsAre("3.5", "2"));
}

struct Jobs : Database_Test {
    Jobs() : Database_Test({install_assets, install_pending_jobs}) {
        links_db().Execute("INSERT INTO DO_KEL_deployment (Deployment_id, Deployment_uid, Deployment_txt, Orgid) "
                           "VALUES (1, 'w', 'Alto', 'WIND'), (2, 'm', 'Mast', 'MET'), (3, 'h', 'Presa', 'HID')");
        links_db().Execute("INSERT INTO DO_KEL_machine (Machine_id, Machine_txt, Machine_Code, Deployment_id, "
                           "Deployment_uid) VALUES (1, 'A-01', 'S.W.1', 1, 'w'), (2, 'T', 'S.M.1', 2, 'm'), "
                           "(3, 'G1', 'S.H.1', 3, 'h'), (4, 'Stray', 'S.X.1', 9, 'x')");
    }

    static DO_Pending job_at(const QString& location) {
        DO_Pending job;
        job.Siteid = "S";
        job.Location = location;
        return job;
    }
};

TEST_F(Jobs, the_organisation_decides_whether_the_body_has_requiereind) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"W.1", "S", false}, {"M.1.GEN", "S", false}, {"H.1.GEN", "", true}, {"X.1", "S", true}, {"short", "", false}};
    for (const auto& [location, value, expected] : cases) {
        DO_Pending job = job_at(location);
        job.requiereind = value;
        EXPECT_EQ(body_of(Pending_Write_Data::from(job)).contains("requiereind"), expected) << location;
    }
}

TEST_F(Jobs, the_two_missing_dates_are_sent_in_their_own_forms) {
    auto write = Pending_Write_Data::from(job_at("W.1"));
    write.Target_Date = write.Intchangedate = "01/01/1900 00:00:00";
    EXPECT_TRUE(body_of(write).contains(R"("intchangedate":null)"));
    write.Status_Changed = "y";
    EXPECT_TRUE(body_of(write).contains(R"("targetstart":"1900-01-01T00:00:00")"));
    EXPECT_TRUE(body_of(write).contains(R"("intchangedate":"1900-01-01T00:00:00Z")"));
}

TEST_F(Jobs, a_view_is_built_whatever_is_missing) {
    LocalizationManager::SetLang("en_US");
    std::vector jobs{job_at("W.1"), job_at("X.1"), job_at("gone")};
    jobs[0].Duration = ".5";
    jobs[0].Targetstart = Date_Time(2026, 4, 5, 10, 30);
    jobs[1].Duration = " ";

    QStringList shown;
    const auto views = VDO_Pending::from(jobs);
    for (const auto& view : views)
        shown << view->machine_desc + '|' + view->hours + '|' + view->target_start;
    EXPECT_THAT(shown, ElementsAre("Alto A-01|0.5|04/05/2026 10:30:00", " Stray|0|", "S gone|0|"));
    EXPECT_EQ(views[0]->target_date, jobs[0].Targetstart);
}

TEST_F(Jobs, a_write_releases_what_waits_for_it_only_on_a_text_that_names_what_it_wrote) {
    const Job_Write job = std::make_shared<Pending_Write_Data>(Pending_Write_Data::from(job_at("W.1")));
    auto attachment = std::make_shared<Attach_Write_Data>();
    attachment->mode = Server_Config::Write_Mode::Create;
    const WebRequest_Write_Pending job_request(job, Server_Config::Write_Mode::Create);
    const WebRequest_Write_Attach attachment_request(attachment);

    const std::tuple<const char*, Answer, bool, bool> cases[] = {
        {"a job", Answer::of(QByteArray(R"({"response":"1001","ticketuid":"T-1"})")), true, true},
        {"a file", Answer::of(QByteArray(R"({"docinfoid":"9"})")), false, true},
        {"not found", Answer::of(QByteArray(R"({"response":null})")), false, false},
        {"no answer", Answer(), false, false},
        {"rows", Answer::of(std::vector<Pending_Write_Data>{*job}, 1), false, false},
    };
    for (const auto& [name, answer, releases_job, releases_attachment] : cases) {
        EXPECT_EQ(job_request.releases_dependants(answer), releases_job) << name;
        EXPECT_EQ(attachment_request.releases_dependants(answer), releases_attachment) << name;
    }
}

TEST_F(Jobs, a_turbines_other_open_jobs_come_in_text_order) {
    read_db().Execute(
        "INSERT INTO DO_Pending (Ticketid, Ticketuid, Status, Siteid, Location) VALUES "
        "('10', 'a', 'PENDING', 'S', 'L'), ('9', 'b', '', 'S', 'L'), ('100', 'c', 'INPROG', 'S', 'L'), "
        "('11', 'd', 'CANCEL', 'S', 'L'), ('12', 'e', 'RESOLVED', 'S', 'L'), ('13', 'f', NULL, 'S', 'L'), "
        "('14', 'shown', 'PENDING', 'S', 'L'), ('15', 'g', 'PENDING', 'S', 'other')");
    const auto jobs = DAO_Pending::Get_Pending_Jobs_From_Machine_Not_Cancel_Resolved_By_Workorder_Location(
        {"shown", QString()}, "S", "L");
    EXPECT_THAT(column_of(jobs, &DO_Pending::Ticketid), ElementsAre("9", "100", "10"));
    EXPECT_TRUE(DAO_Pending::Select_Woid_By_Otactual("unknown").isNull());
}

TEST_F(Jobs, the_reset_that_keeps_unsent_work_takes_only_the_refused_jobs) {
    write_db().Execute("INSERT INTO Pending_Write_Data (PK, conflict) VALUES ('queued', NULL), ('refused', 'BMX')");
    links_db().Execute("INSERT INTO DO_Row_Pending_Job (row_pending_jobs_uid, pending) VALUES ('unsent', 1)");
    Clean_DB::clean_All_DBS_Except_Pendings(false);
    EXPECT_THAT(column_of(DAO_Pending::Select_Pendings_Write_Data(), &Pending_Write_Data::PK), ElementsAre("queued"));
    EXPECT_EQ(links_db().Table<DO_Row_Pending_Job>().Count(), 1);
}

TEST_F(Jobs, the_servers_identifiers_cannot_lead_out_of_the_attachments_folder) {
    DO_Attach_Document_Content content;
    content.Docinfoid = "../../9";
    content.Ownerid = "./.\\7";
    content.Document = "photo./../user.gd";
    EXPECT_EQ(local_file_of(content), device.folders().in_data("Docs/9_.7.gd"));
}

} // namespace
