/*
 * Drives the pop-up that lists the jobs of a checklist row, opened from the row's answer editor or
 * from the answer list, and the turbine's jobs reached from the same editor. The fixture stores
 * jobs and links in the local databases. The tests then act through the screen and check both what
 * is shown and the shared lists, links and row mark left behind. The checklist has to be open
 * before jobs are stored, since they take their site and location from its header. The last test
 * uses the plain checklist journey on another turbine.
 */
#include "core/app_config.h"
#include "core/words.h"
#include "modules/checklists/open_checklist.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/pending_jobs/deferred/deferred_actions.h"
#include "modules/pending_jobs/download/data_sync_manager.h"
#include "modules/pending_jobs/queries/dao_row_pending_job.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/rows/link_rows.h"
#include "screens/checklists/answers/ih_pending_jobs_pop_up.h"
#include "screens/checklists/editor/classification/gh_cld_question_row_classification.h"
#include "screens/checklists/editor/ih_popup_row_handler.h"
#include "screens/pending_jobs/row_pop_up/gh_pending_job_pop_up.h"
#include "support/checklist_journey/checklist_journey.h"

using testing::IsEmpty;

namespace {

/// The answer editor of a question with one job linked to it, and another of its turbine that is not.
struct Row_Pop_Up : Checklist_Journey {
    // The order matters: the jobs are stored on the turbine of the open checklist, and the link is
    // in place before the editor is created, so its button already counts one job. Job 9002 gets
    // no link, which makes it a job of the turbine but not of the row.
    void SetUp() override {
        open_checklist(Demo::annual);
        store_job("9001", "Fuga en el latiguillo de retorno", "2,5");
        store_job("9002", "Ruido en el rodamiento del generador", "0.25");
        DO_Row_Pending_Job link;
        link.row_pending_jobs_uid = "L9001";
        // A link names its job by Ticketuid, not by Ticketid. store_job builds that as "U" plus
        // the ticket, so U9001 is job 9001.
        link.ticket_Uid = "U9001";
        link.row_Uid = Demo::oil_leaks;
        link.relation_Origin = "CLD";
        link.enabled = 1;
        links_db().Insert(link);
        IH_PopUp_Row_Handler::Create_Row(DAO_CLD_Answer_Row::Select_Row_By_Uid(Demo::oil_leaks).value());
        wait_for("btn_Show_Pending_Jobs");
    }

    static void store_job(const QString& ticketid, const QString& description, const QString& duration) {
        DO_Pending job;
        job.Ticketid = ticketid;
        job.Ticketuid = "U" + ticketid;
        job.Status = "PENDING";
        job.Description = description;
        job.Duration = duration;
        // Job 9001 falls on 16 April and the others on 17 April, so a filter by day can tell them
        // apart.
        job.Targetstart = Date_Time(2026, 4, ticketid == "9001" ? 16 : 17, 10, 0);
        job.Siteid = Shared::CLD_Answer_Header->Siteid;
        job.Location = Shared::CLD_Answer_Header->Location;
        read_db().Insert(job);
    }
};

TEST_F(Row_Pop_Up, the_rows_job_is_counted_listed_and_cancelled_for_the_row) {
    EXPECT_TRUE(read("btn_Show_Pending_Jobs").endsWith("(1)"));
    struct Screen_Below : QObject, IData_Observer {
    } below;
    // Registered before the pop-up opens, this observer plays the screen underneath. The pop-up
    // replaces it while open, and closing must bring it back together with its observed types.
    Data_Sync_Manager::Instance().Register_Observer(&below, {"DO_Pending"});

    tap("btn_Show_Pending_Jobs");
    wait_for_text("Fuga en el latiguillo");
    EXPECT_NE(Data_Sync_Manager::Instance().Get_Observer(), &below);
    EXPECT_FALSE(shows_text("Ruido en el rodamiento"));
    // A duration written with a comma is still two and a half hours.
    EXPECT_EQ(read("txt_Hour") + read("txt_Min"), "2h30'");
    picture("row-jobs");

    tap("btn_Cancel_Pending_Job");
    EXPECT_EQ(read("message"), word("txt_Delete_Pending_Job"));
    tap("accept_Button");
    draw();
    EXPECT_FALSE(shows_text("Fuga en el latiguillo"));
    tap("btn_Close");
    draw();
    EXPECT_EQ(Data_Sync_Manager::Instance().Get_Observer(), &below);
    EXPECT_EQ(Data_Sync_Manager::Instance().Get_Observed_Types(), QStringList{"DO_Pending"});
    EXPECT_TRUE(read("btn_Show_Pending_Jobs").endsWith("(0)"));
    // Cancelled from the editor, the job is held in this shared list under its ticket, 9001, while
    // the button's count has already dropped to 0.
    ASSERT_THAT(Shared::lst_Jobs_To_Cancel, testing::SizeIs(1));
    EXPECT_EQ(Shared::lst_Jobs_To_Cancel[0].job_id, "9001");

    // What the edit takes off the row can be linked to it again, after the turbine's other jobs.
    tap("btn_New_Pending_Job");
    wait_for_text("Ruido en el rodamiento");
    EXPECT_TRUE(Shared::Pending_Machine_List);
    const QStringList tickets = read_all("txt_TicketID");
    EXPECT_EQ(tickets.value(0), "9002");
    // The job taken off is listed once, not a second time because it is also a stored job of the
    // turbine.
    EXPECT_EQ(tickets.count("9001"), 1);
    EXPECT_EQ(Shared::lst_Temporal_Delete_Cancel_To_Show.at(0).job_id, "9001");
    // 9002 has a duration of 0.25 hours: 0.25 x 60 = 15 minutes.
    EXPECT_EQ(read_all("txt_Min").value(0), "15'");
    // The status in her words, as the job list and the editor say it.
    EXPECT_EQ(read_all("txt_Status").value(0), "Pendiente");
    picture("machine-jobs");
}

TEST_F(Row_Pop_Up, a_filter_narrows_the_list_and_the_count_stays_the_rows) {
    DO_Pending crack;
    crack.Description = "Grieta en la pala";
    // This job exists only in the shared list of creations, tied to the row by row_UID. With the
    // linked 9001 the row has two jobs, one stored and one not yet.
    Shared::lst_Request_Pending_Jobs_Create.push_back({"c1", crack});
    Shared::lst_Request_Pending_Jobs_Create.back().row_UID = Demo::oil_leaks;
    tap("btn_Show_Pending_Jobs");
    wait_for_text("Grieta en la pala");
    enter("IF_Description", "latiguillo");
    draw();
    EXPECT_EQ(read_all("txt_Description"), QStringList({"Fuga en el latiguillo de retorno"}));
    enter("IF_Description", "");
    // The description filter is emptied first so that the hours act alone. The new job has no
    // duration and matches 0 hours, while 9001 has 2 and drops out.
    enter("IF_Duration_Hour", "0");
    draw();
    EXPECT_EQ(read_all("txt_Description"), QStringList({"Grieta en la pala"}));
    // One job is shown at this point, yet the count is 2, because it ignores the filters.
    EXPECT_EQ(GH_Pending_Job_Pop_Up::Count_Pending(), 2);

    // The day is compared as a date, in the order of the language; one that cannot be read changes nothing.
    enter("IF_Duration_Hour", "");
    enter("IF_Start_Date", "16/04/2026");
    draw();
    EXPECT_EQ(read_all("txt_Description"), QStringList({"Fuga en el latiguillo de retorno"}));
    // There is no month 31 whichever part is read first, so the list stays as 16/04/2026 left it.
    enter("IF_Start_Date", "31/31/2026");
    draw();
    EXPECT_EQ(read_all("txt_Description"), QStringList({"Fuga en el latiguillo de retorno"}));
    picture("row-jobs-filtered");
}

TEST_F(Row_Pop_Up, from_the_list_the_row_keeps_its_mark_while_any_job_is_left_whatever_the_filter_shows) {
    device.set_online(false); // Maximo does not know these jobs
    // The editor that SetUp opened is closed, because this test opens the jobs from the answer
    // list instead.
    tap("btn_Cancelar");
    store_job("9003", "Grieta en la pala", "1");
    DO_Row_Pending_Job link;
    link.row_pending_jobs_uid = "L9003";
    link.ticket_Uid = "U9003";
    link.row_Uid = Demo::oil_leaks;
    link.relation_Origin = "CLD";
    link.enabled = 1;
    links_db().Insert(link);
    DO_CLD_Answer_Row row = DAO_CLD_Answer_Row::Select_Row_By_Uid(Demo::oil_leaks).value();
    // The mark is stored by hand, since the link was inserted directly. The test then follows when
    // closing the pop-up clears it.
    row.Is_Pending_Job_Created = true;
    DAO_CLD_Answer_Row::store({row});

    IH_Pending_Jobs_Pop_Up::Btn_Pending_Job_OnClick(row, false, Shared::from_Where::answer_list);
    wait_for_text("Grieta en la pala");
    with_text("Fuga en el latiguillo").tap("btn_Cancel_Pending_Job");
    tap("accept_Button");
    draw();
    // Only the jobs pop-up is left, so the confirmation has closed.
    ASSERT_EQ(pop_up_count(), 1);
    // The job that was taken off does not come back with a filter, and the one hidden by it still counts.
    enter("IF_Description", "latiguillo");
    draw();
    EXPECT_FALSE(shows_text("Fuga en el latiguillo"));
    tap("btn_Close");
    draw();
    // On closing, the list was empty: 9001 cancelled and 9003 hidden by the filter. The mark must
    // follow the jobs left, not the lines shown, so 9003 keeps it. The cancellation of 9001 is
    // found on its stored link.
    EXPECT_TRUE(DAO_CLD_Answer_Row::Select_Row_By_Uid(Demo::oil_leaks)->Is_Pending_Job_Created);
    EXPECT_TRUE(
        DAO_Row_Pending_Job::Select_Row_Pendings_By_Ticket_Uid_Row_Uid("U9001", Demo::oil_leaks)->pending_Cancel);

    IH_Pending_Jobs_Pop_Up::Btn_Pending_Job_OnClick(row, false, Shared::from_Where::answer_list);
    with_text("Grieta en la pala").tap("btn_Cancel_Pending_Job");
    tap("accept_Button");
    tap("btn_Close");
    draw();
    // With 9003 cancelled too, no job is left and the mark goes.
    EXPECT_FALSE(DAO_CLD_Answer_Row::Select_Row_By_Uid(Demo::oil_leaks)->Is_Pending_Job_Created);
}

TEST_F(Row_Pop_Up, a_proposed_classification_that_maximo_lacks_shows_its_code) {
    tap("btn_Cancelar");
    const DO_CLD_Answer_Row row = DAO_CLD_Answer_Row::Select_Row_By_Uid(Demo::oil_leaks).value();
    DO_CLD_Question_Row_Classification unknown;
    unknown.Question_row_classification_uid = "unknown";
    // The proposal hangs from the question's row, not from the answer's, so it takes the
    // Question_row_uid of the answer row.
    unknown.Question_row_uid = row.Question_row_uid;
    unknown.Classification = "ZZ-999";
    database(App_Config::DB_CheckList).Insert(unknown);

    GH_CLD_Question_Row_Classification::Open_CLD_Question_Row_Classification(row);
    wait_for("txt_Classification");
    EXPECT_TRUE(read_all("txt_Classification").contains("ZZ-999"));
}

// The same row and jobs with the editor in English. The scene is opened again after the language
// changes, so the row editor has to be created again on it.
struct Row_Pop_Up_In_English : Row_Pop_Up {
    // The language is the user's once signed in; the scene is drawn again in the one set after.
    void SetUp() override {
        Row_Pop_Up::SetUp();
        LocalizationManager::SetLang("en_US");
        open(App_Config::CLD_Campos);
        wait_for_scene(App_Config::CLD_Campos);
        IH_PopUp_Row_Handler::Create_Row(DAO_CLD_Answer_Row::Select_Row_By_Uid(Demo::oil_leaks).value());
        wait_for("btn_Show_Pending_Jobs");
    }
    // The language is set application-wide, so it is put back to Spanish for the tests that
    // follow.
    void TearDown() override { LocalizationManager::SetLang("es_ES"); }
};

TEST_F(Row_Pop_Up_In_English, the_date_is_typed_month_first) {
    tap("btn_Show_Pending_Jobs");
    wait_for_text("Fuga en el latiguillo");
    enter("IF_Start_Date", "04/17/2026");
    draw();
    // An empty list proves the date was read as 17 April, since an unreadable one would have left
    // 9001 showing. Job 9002 is of that day but is not linked to the row.
    EXPECT_THAT(read_all("txt_Description"), IsEmpty());
    enter("IF_Start_Date", "04/16/2026");
    draw();
    EXPECT_EQ(read_all("txt_Description"), QStringList({"Fuga en el latiguillo de retorno"}));
    EXPECT_EQ(read("txt_Status"), "Pending");
    picture("row-jobs-english");
}

} // namespace

namespace {

using Machine_Jobs = Checklist_Journey;

TEST_F(Machine_Jobs, a_turbine_with_accents_shows_its_jobs_with_their_system_and_no_date_where_maximo_has_none) {
    const QString hydraulics = "Fuga en el grupo hidráulico";
    const QString undated = "Impacto de rayo en la pala C";
    // The checklist is moved before it is opened, so that its header is read with the accented
    // turbine already in it.
    move_to_turbine(Demo::annual, "Á-01");
    open_checklist(Demo::annual);
    IH_PopUp_Row_Handler::Create_Row(DAO_CLD_Answer_Row::Select_Row_By_Uid(Demo::oil_leaks).value());
    tap("btn_New_Pending_Job");
    wait_for_text(hydraulics);
    EXPECT_THAT(read_all("txt_Location"), testing::Each(QString("Á-01")));
    EXPECT_EQ(with_text(hydraulics).read("txt_Locations2"), "Grupo hidráulico");
    EXPECT_NE(with_text(hydraulics).read("txt_Target_Date"), "");
    // Where the job has no system or no date, the label itself is hidden rather than shown empty.
    EXPECT_FALSE(with_text(undated).shows("txt_Locations2"));
    EXPECT_FALSE(with_text(undated).shows("txt_Target_Date"));
    picture("machine-jobs-with-accents");
}

} // namespace
