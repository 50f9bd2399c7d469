/*
 * Checks how far a checklist, its titles and its rows are held to be complete, and what unsent
 * work keeps a closed checklist waiting. Most tests store rows of the checklist "CL" through
 * DAO_CLD_Answer_Row, which works out each row's completed and blocked states, and then read back
 * a percentage, a state or a count. Links to jobs and pending writes are in databases of their own
 * and meet the rows by uid, so a link inserted directly has no effect on a row already stored
 * until the owner of the rows is told.
 */
#include "core/shared_identifiers.h"
#include "db/sqlite/sqlite_error.h"
#include "modules/checklists/download/checklist_list.h"
#include "modules/checklists/queries/completion.h"
#include "modules/checklists/queries/dao_cld.h"
#include "modules/checklists/queries/dao_cld_answer_header.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/queries/dao_cld_answer_row_photo.h"
#include "modules/checklists/queries/tables.h"
#include "modules/checklists/rules/cld_tools.h"
#include "modules/checklists/upload/colour_counts.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/row_owner.h"
#include "modules/pending_jobs/rows/link_rows.h"
#include "modules/pending_jobs/rows/write_rows.h"
#include "support/checklists/sample_checklist.h"
#include "support/db/full_disk.h"
#include "support/db/test_database.h"
#include "support/device/captured_errors.h"

using namespace Colour;
using namespace Sample;

namespace {

struct Checklist_Progress : Database_Test {
    Checklist_Progress() : Database_Test({Sample::install}) {}

    static void store(Answer_Rows rows) { DAO_CLD_Answer_Row::store(rows); }
    static DO_CLD_Answer_Row stored(const QString& uid) { return DAO_CLD_Answer_Row::Select_Row_By_Uid(uid).value(); }

    // Divides all completed rows, hidden ones included, by the rows that apply, so it can go over
    // 100.
    static float reported() { return DAO_CLD_Answer_Header::Get_Headers_Row_Completed_Percentage("CL").percentage; }
    // Leaves hidden rows out of both sides of the division, so it stops at 100.
    static float shown() { return DAO_CLD_Answer_Header::completed_percentage("CL"); }

    /// Where both ways of working it out must agree.
    static float percentage() {
        EXPECT_EQ(shown(), reported());
        return shown();
    }

    static DO_CLD_Answer_Row in_green(DO_CLD_Answer_Row row) {
        row.Answer_value_1 = "OK";
        row.Answer_category_1 = green;
        return row;
    }

    static DO_Row_Pending_Job link_to(const QString& row_uid) {
        DO_Row_Pending_Job link;
        link.row_pending_jobs_uid = link.ticket_Uid = "job-" + row_uid;
        link.row_Uid = row_uid;
        return link;
    }
};

TEST_F(Checklist_Progress, the_percentage_leaves_out_information_and_rows_that_do_not_apply) {
    auto information = question("note");
    information.Question_type_uid = Shared::Question_Type_Informa_Uid;
    // Neither row counts for "CL": one is information and the other belongs to another checklist.
    // With nothing to divide by, the figure is 0.
    store({information, answered("elsewhere", green, "other")});
    EXPECT_EQ(percentage(), 0);

    // The parent is green, which shuts this row, so there is an answer but still no row that
    // applies.
    store({in_green(dependant("child", "elsewhere"))});
    EXPECT_EQ(percentage(), 0) << "one completed of none that apply";

    // The child now hangs on "a", which is green, so it is out. Of the other three, green and red
    // are complete and blue is not: 2 of 3.
    store({answered("a", green), answered("b", red), answered("c", blue), dependant("child", "a")});
    EXPECT_FLOAT_EQ(percentage(), 200.0F / 3);
    EXPECT_EQ(DAO_CLD_Answer_Header::Get_Headers_Row_Completed_Percentage("CL").lst_rows_Blue.size(), 1U);

    // Counting the hidden answer would give 3 of 3 and hide the fact that "c" is still open.
    store({in_green(dependant("child", "a"))});
    EXPECT_FLOAT_EQ(shown(), 200.0F / 3) << "a hidden answer does not stand in for a missing one";

    // White completes a row as well. All three rows that apply are done, and the hidden child
    // makes it four completed over three in the reported figure.
    store({answered("c", white)});
    EXPECT_EQ(shown(), 100);
    EXPECT_FLOAT_EQ(reported(), 400.0F / 3);
}

TEST_F(Checklist_Progress, the_stored_figure_goes_with_each_write_of_the_rows_whatever_a_full_disk_refuses) {
    // After each count of writes that the disk lets through, the checklist's stored figure is that of its rows as
    // they are stored: nothing else may come to bring it up to date.
    struct Case {
        const char* write;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"her answer", [] { store({answered("a", green)}); }},
        {"a download",
         [] {
             Answer_Rows served{answered("b", red)};
             DAO_CLD_Answer_Row::store_downloaded(served);
         }},
        {"her answer, and then the server's list of checklists",
         [] {
             store({answered("a", green)});
             DO_CLD_Answer_Header listed = header();
             listed.Percentage = "0"; // as the server keeps it
             // The list brings a percentage of 0, which must not replace the figure worked out
             // from the rows on the device.
             reconcile_checklists({listed});
         }},
        {"a state made again",
         [] {
             DO_CLD_Answer_Row kept = answered("c", green);
             kept.IsCompleted = false; // as an older version of the device left it
             // Written past the DAO, so the wrong state stays in the row until
             // refresh_all_states() puts it right, and the stored figure has to change along with
             // it.
             checklist_db().InsertOrReplace(kept);
             DAO_CLD_Answer_Row::refresh_all_states();
         }},
    };
    // Reads the column itself, since a figure worked out afresh would agree with the rows whatever
    // had been stored.
    const auto stored_figure = [] {
        return checklist_db().Table<DO_CLD_Answer_Header>().Where_Key("CL").FirstOrDefault()->Percentage;
    };
    for (const Case& c : cases) {
        checklist_db().InsertOrReplace(header());
        // Puts all three rows back to unanswered, or the answer of the case before would count in
        // this one. The 0 written next is then the right figure to start from.
        store({question("a"), question("b"), question("c")});
        checklist_db().Execute("UPDATE DO_CLD_Answer_Header SET Percentage = '0'");
        // Lets through 0 transactions, then 1, then 2, and so on, until a pass in which none is
        // refused, so the operation is cut off at each of its write boundaries in turn. Starting
        // refused at 1 gets the first pass going.
        for (int writes = 0, refused = 1; refused > 0; ++writes) {
            {
                const Captured_Errors errors;
                const Full_Disk disk(writes, Full_Disk::Unit::transaction);
                // A refusal may come out as an exception or be dealt with inside the call. Either
                // is accepted, because what is judged is the data left behind.
                try {
                    c.make();
                } catch (const SQLite_Error&) {
                }
                refused = Full_Disk::writes_refused();
            }
            EXPECT_EQ(stored_figure(), DAO_CLD_Answer_Header::percentage_text(shown()))
                << c.write << ", after " << writes << " writes";
        }
        // The last pass had no refusals, so the write is complete, and each case ends with one
        // finished row of three. This rules out a case that keeps its figures in step by storing
        // nothing.
        EXPECT_EQ(stored_figure(), DAO_CLD_Answer_Header::percentage_text(100.0F / 3)) << c.write;
    }
}

TEST_F(Checklist_Progress, a_title_counts_the_open_rows_of_every_group_under_it) {
    Shared::groups_Child_Dictionary["CL"]["earlier"] = {group("earlier")};
    // The rows sit in "G", two levels below "T". The last two groups are each other's parent, a
    // loop that the search for children has to get out of.
    checklist_db().InsertAll(
        Answer_Groups{group("T"), group("sub", "T"), group("G", "sub"), group("T2"), group("x", "y"), group("y", "x")});
    auto opened_by_green = dependant("opened", "a");
    // With a model of its own the row applies under the green parent that shuts the plain
    // dependant.
    opened_by_green.Dependency_model_uid = "M";
    auto outside = question("outside");
    outside.Answer_group_uid = "T2";
    store({answered("a", green), answered("b", red), opened_by_green, dependant("shut", "a"), outside});

    const auto rows = DAO_CLD_Answer_Header::Get_Headers_Row_Completed_Percentage("CL").lst_rows;
    auto title = group("T");
    // Three rows count: "a" and "b" are done and "opened" is not. "shut" does not apply and
    // "outside" is under another title, so it is 2 of 3, cut down to 66.
    EXPECT_EQ(CLD_Tools::Calculate_Percentaje(title, rows, Row_States::of(rows)), 66);
    EXPECT_EQ(title.Percentage, 66);
    EXPECT_EQ(CLD_Tools::Get_Child_List_Dictionary2({group("x", "y")})["x"].size(), 2U);
}

TEST_F(Checklist_Progress, a_title_the_server_and_the_header_agree_on_the_whole_percentage) {
    checklist_db().InsertAll(Answer_Groups{group("G")});
    // The percentage is cut and not rounded, as 2 of 3 shows with 66. For that reason 59 of 100
    // must not come out a hair under 59 through binary fractions, or it would be shown as 58.
    const struct {
        int completed, counted, percentage;
    } cases[] = {{53, 100, 53}, {59, 100, 59}, {106, 200, 53}, {118, 200, 59}, {2, 3, 66}};
    for (const auto& [completed, counted, expected] : cases) {
        // Rows are stored by uid, so without this the case of 3 would still find the other 197
        // rows of the case before it.
        checklist_db().Execute("DELETE FROM DO_CLD_Answer_Row");
        Answer_Rows stored_rows;
        for (int number = 0; number < counted; ++number) {
            const QString uid = QString("r%1").arg(number);
            stored_rows.push_back(number < completed ? answered(uid, green) : question(uid));
        }
        store(stored_rows);

        const auto rows = DAO_CLD_Answer_Header::Get_Headers_Row_Completed_Percentage("CL").lst_rows;
        const auto states = Row_States::of(rows);
        auto title = group("G");
        const QString figures = QString("%1 of %2").arg(completed).arg(counted);
        EXPECT_EQ(CLD_Tools::Calculate_Percentaje(title, rows, states), expected) << figures.toStdString();
        EXPECT_EQ(count_title(group("G"), rows, states).percentage, expected) << figures.toStdString();
        EXPECT_EQ(int(shown()), expected) << figures.toStdString();
    }
}

TEST_F(Checklist_Progress, an_answered_row_under_a_parent_that_shuts_it_is_noticed) {
    auto parent = answered("parent", green);
    parent.Has_dependencies = true;
    const auto child = in_green(dependant("child", "parent"));
    // The answered child comes after an unanswered one, so the search may not stop at the first
    // dependant. Under a red parent, as below, the same answer is in order.
    EXPECT_TRUE(CLD_Tools::Get_Corrupt_Child(Answer_Rows{parent, dependant("first", "parent"), child}));
    EXPECT_FALSE(CLD_Tools::Get_Corrupt_Child(Answer_Rows{parent, dependant("first", "parent")}));
    parent.Answer_category_1 = red;
    EXPECT_FALSE(CLD_Tools::Get_Corrupt_Child(Answer_Rows{parent, child}));
}

TEST_F(Checklist_Progress, a_page_of_links_completes_its_rows_and_rewrites_no_other) {
    auto row = answered("R", red);
    // With this set, a red answer alone does not complete the row: it needs a linked job too.
    row.Is_mandatory_pending_job = "1";
    store({row, answered("other", green), dependant("child", "R")});
    checklist_db().Execute("CREATE TABLE written (uid)");
    // Notes the uid at each update of a row. It is created after the rows are stored, so what it
    // records comes from the links alone.
    checklist_db().Execute("CREATE TRIGGER spy AFTER UPDATE ON DO_CLD_Answer_Row BEGIN INSERT INTO written VALUES "
                           "(new.Answer_row_uid); END");

    links_db().Insert(link_to("R"));
    Row_Owner& owner = Row_Owner::of(Shared::PJ_Types::CLD);
    owner.links_downloaded();
    EXPECT_TRUE(stored("R").IsCompleted);
    // DISTINCT because "R" may be written more than once; what matters is that neither the other
    // answered row nor the child of "R" is touched.
    EXPECT_EQ(cells(App_Config::DB_CheckList, "SELECT DISTINCT uid FROM written"), std::vector<QString>{"R"});

    owner.set_has_job("R", false);
    EXPECT_FALSE(stored("R").IsCompleted);
}

TEST_F(Checklist_Progress, a_downloaded_page_spares_unsent_answers_and_gets_its_states) {
    auto mine = answered("mine", red);
    mine.Pending = true;
    store({mine});
    auto with_job = answered("with_job", red);
    with_job.Is_mandatory_pending_job = "1";
    links_db().Insert(link_to("with_job"));

    // Both dependants come before their parents, so a state worked out in the order of the page
    // would miss them. "mine" arrives unanswered but its unsent red answer stays, which leaves
    // "open" unblocked, while "new" really is unanswered and blocks "shut". The link of "with_job"
    // was there before its row, which has to arrive completed.
    Answer_Rows page{dependant("open", "mine"), dependant("shut", "new"), question("mine"), question("new"), with_job};
    DAO_CLD_Answer_Row::store_downloaded(page);
    EXPECT_EQ(stored("mine").Answer_category_1, red);
    EXPECT_TRUE(stored("mine").Pending);
    EXPECT_FALSE(stored("open").Is_Blocked);
    EXPECT_TRUE(stored("shut").Is_Blocked);
    EXPECT_TRUE(stored("with_job").IsCompleted);
}

TEST_F(Checklist_Progress, a_closed_checklist_waits_for_every_kind_of_unsent_work) {
    const auto unsent = [] { return DAO_CLD::Get_Pending_Elements_From_CLD("CL"); };
    checklist_db().Insert(header());
    // The row, photo and signature of the other checklist are there to be left out: none of them
    // may hold "CL" back or enter its count.
    store({answered("R", red), answered("elsewhere", red, "other")});
    store_photo("theirs", "elsewhere");
    store_signature("other");
    EXPECT_FALSE(CLD_Tools::ready_to_close("CL")) << "it is open";
    DAO_CLD_Answer_Header::Update_Header_Status(Shared::Answer_Header_Status_Uid_Cerrado, "CL");
    // With the status closed and nothing unsent the header is handed over, and it has its date of
    // completion by then.
    EXPECT_FALSE(CLD_Tools::ready_to_close("CL").value().Accomplished_date.isEmpty());

    DAO_CLD_Answer_Row::Update_CLD_Pending(true, "R");
    EXPECT_FALSE(CLD_Tools::ready_to_close("CL"));
    store_photo("P", "R");
    // The count is not one for each item: the signature stored next takes it from 3 to 6 by
    // itself.
    EXPECT_EQ(unsent(), 3);
    store_signature("CL");
    EXPECT_EQ(unsent(), 6);

    auto link = link_to("R");
    // The two flags count separately, so with the write below the link takes the count from 6 to
    // 9.
    link.pending = link.pending_Cancel = true;
    links_db().Insert(link);
    Pending_Write_Data write;
    write.PK = "W";
    write.Row_Uid = "R";
    write_db().Insert(write);
    EXPECT_EQ(unsent(), 9);
    // A write in conflict is no longer counted as unsent, so the checklist stops waiting for it: 9
    // becomes 8.
    write.conflict = "BMXAA0000";
    write_db().Update(write);
    EXPECT_EQ(unsent(), 8);
}

TEST_F(Checklist_Progress, removed_photos_stay_as_unsent_work_through_a_restart) {
    store({answered("R", red)});
    store_photo("P", "R", false);
    EXPECT_EQ(DAO_CLD_Answer_Row_Photo::mark_removed("R", "lucia").size(), 1U);
    // The photo is already removed, so the second user withdraws nothing, and the removal keeps
    // the name of the first.
    EXPECT_TRUE(DAO_CLD_Answer_Row_Photo::withdraw_photos({"R"}, "marcos").empty());
    restart();

    // The removed photo is still a row, with Enabled at "0", because the removal has yet to be
    // sent. Deleting the row at once would leave nothing to send after a restart.
    const Answer_Photos unsent = DAO_CLD_Answer_Row_Photo::Select_Photos_Pending();
    ASSERT_EQ(unsent.size(), 1U);
    EXPECT_EQ(unsent[0].Enabled, "0");
    EXPECT_EQ(unsent[0].User_Uid, "lucia");
}

} // namespace
