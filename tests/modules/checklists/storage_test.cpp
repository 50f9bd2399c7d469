/*
 * Checks what remains in the databases after a checklist is deleted, after a reset that keeps
 * unsent work and after the table of answers is rebuilt. A checklist is spread over several
 * databases: its rows, the contents of its pictures, the links to jobs, the jobs and the queued
 * writes. Some tests therefore run an operation again and again with Full_Disk allowing one more
 * write each time, and check the state after each failure. keys() lists what is left of a type.
 */
#include "core/json/writer.h"
#include "core/shared_identifiers.h"
#include "db/clean_db.h"
#include "modules/checklists/download/checklist_list.h"
#include "modules/checklists/operation_work_orders.h"
#include "modules/checklists/queries/answer_row_migration.h"
#include "modules/checklists/queries/dao_cld_answer_group.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/queries/dao_cld_answer_row_photo.h"
#include "modules/checklists/queries/dao_cld_delete.h"
#include "modules/checklists/queries/tables.h"
#include "modules/checklists/queries/unsent_queries.h"
#include "modules/checklists/rows/reference_files.h"
#include "modules/checklists/rows/signature_rows.h"
#include "modules/checklists/rules/row_states.h"
#include "modules/checklists/upload/colour_counts.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/row_owner.h"
#include "modules/pending_jobs/rows/link_rows.h"
#include "modules/pending_jobs/rows/write_rows.h"
#include "support/checklists/sample_checklist.h"
#include "support/db/full_disk.h"
#include "support/db/test_database.h"
#include "support/session/test_session.h"
#include "sync/binaries/do_binary.h"

#include <gmock/gmock.h>

using namespace Sample;
using DAO_CLD_Delete::Delete_CLD_Local;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Sorted by key, so the results can be compared in a fixed order. The type must have a key, and
// rows kept outside the checklist database need their own database passed in.
template <class Row>
std::vector<QString> keys(SQLiteConnection& db = checklist_db()) {
    const Row_Description& row = description_of<Row>();
    return db.Query<QString>("SELECT " + QString::fromUtf8(row.key()->name.data(), row.key()->name.size()) + " FROM " +
                             table_name(row) + " ORDER BY 1");
}

void install_one_operation(Modules& modules) {
    modules.add(Operation_Work_Orders{[] { return QStringList{"OT-shared"}; }});
}

struct Checklist_Deletion : testing::Test, Test_Session {
    Checklist_Deletion() : Test_Session({.modules = {Sample::install, install_one_operation}}) {}

    /// Its one row is "row-" + uid.
    static void add_checklist(const QString& uid, const QString& user = Users::lucia.alias) {
        checklist_db().Insert(header(uid, user));
        checklist_db().Insert(answered("row-" + uid, Colour::red, uid));
    }

    static void add_image(const QString& row_uid, const QString& image_uid) {
        DO_CLD_Answer_Row_Image image;
        // Made of both uids, so that two rows can show the same picture under separate records.
        image.Answer_row_image_uid = row_uid + image_uid;
        image.Answer_row_uid = row_uid;
        image.Image_uid = image_uid;
        checklist_db().Insert(image);
        store_content(image_uid, false);
    }

    static void add_job(const QString& ticket) {
        DO_Pending job;
        job.Ticketid = job.Ticketuid = ticket;
        // Site and location come from the sample header, which places the job at the same turbine
        // as the checklists of these tests.
        job.Siteid = header().Siteid;
        job.Location = header().Location;
        read_db().Insert(job);
    }

    /// With an attachment, "file-" + pk.
    static void add_write(const QString& pk, const QString& row_uid, const QString& ticket = {}) {
        Pending_Write_Data write;
        write.PK = pk;
        write.Row_Uid = row_uid;
        write.Ticketuid = ticket;
        write.Siteid = header().Siteid;
        write.Location = header().Location;
        write_db().Insert(write);

        Attach_Write_Data file;
        file.PK = "file-" + pk;
        // An attachment belongs to the ticket when the write changes an existing job, and to the
        // write itself when the job is yet to be created.
        file.Ownerid = ticket.isEmpty() ? pk : ticket;
        write_db().Insert(file);
    }

    // The order is not fixed, which does no harm while at most one job is expected to remain.
    static std::vector<QString> jobs() { return read_db().Query<QString>("SELECT Ticketuid FROM DO_Pending"); }
};

TEST_F(Checklist_Deletion, takes_every_photo_and_an_unsent_signature_but_not_a_picture_in_use_elsewhere) {
    for (const QString uid : {"A", "B"}) {
        add_checklist(uid);
        add_image("row-" + uid, "shared");
        // Only A's signature is unsent. A's picture goes with its checklist, while picture-B
        // outlasts even the deletion of B.
        store_signature(uid, uid == "A");
    }
    add_image("row-A", "own");
    store_photo("first", "row-A");
    store_photo("second", "row-A");
    store_photo("theirs", "row-B");

    // An unknown uid is answered with false and removes nothing.
    EXPECT_FALSE(Delete_CLD_Local("unknown"));
    EXPECT_TRUE(Delete_CLD_Local("A"));
    EXPECT_THAT(keys<DO_CLD_Answer_Header>(), ElementsAre("B"));
    EXPECT_THAT(keys<DO_CLD_Answer_Row>(), ElementsAre("row-B"));
    EXPECT_THAT(keys<DO_CLD_Answer_Row_Photo>(), ElementsAre("theirs"));
    EXPECT_THAT(keys<DO_CLD_Header_Signature_Metadate>(), ElementsAre("picture-B"));
    // "shared" stays because row-B still shows it. It goes with B below, when the last row that
    // names it is deleted.
    EXPECT_THAT(keys<DO_Binary>(checklist_files_db()), ElementsAre("picture-B", "shared", "theirs"));

    Delete_CLD_Local("B");
    EXPECT_THAT(keys<DO_Binary>(checklist_files_db()), ElementsAre("picture-B"));
}

TEST_F(Checklist_Deletion, a_full_disk_never_leaves_a_content_that_no_record_names) {
    struct Case {
        const char* removal;
        QString user;
        std::function<bool()> act; ///< false when the removal has not held, which the next download tries again
        std::function<bool()> held;
    };
    const auto gone = [] { return keys<DO_CLD_Answer_Header>().empty(); };
    // The first three differ in who removes the checklist. Where act ends in gone(), the comma
    // drops the result of the removal and reports whether the header has really gone. The last
    // case stores a photo instead, so it always returns true and can only fail by throwing.
    const Case cases[] = {
        {"closed and taken off", Users::lucia.alias, [] { return Delete_CLD_Local("A"); }, gone},
        {"no longer listed", Users::lucia.alias, [&] { return reconcile_checklists({}), gone(); }, gone},
        {"another user's", "someone-else", [&] { return Remove_Checklist_Other_Users(), gone(); }, gone},
        {"a store whose records are refused", Users::lucia.alias,
         [] {
             DO_CLD_Answer_Row_Photo photo;
             photo.Answer_row_photo_uid = "new";
             photo.Answer_row_uid = "row-A";
             photo.Pending = true;
             DO_Binary content;
             content.Binary_uid = "new";
             content.Binary = "bmV3";
             content.Pending = true;
             Unsent_Checklists::store_photos({photo}, {content}, [] {});
             return true;
         },
         [] { return keys<DO_CLD_Answer_Row_Photo>() == std::vector<QString>{"first", "new"}; }},
    };
    // UNION drops duplicates and the result is sorted, so it can be compared directly with the
    // keys of the contents. Equality works both ways: no content without a record, and no record
    // without its content.
    const auto named = [] {
        return checklist_db().Query<QString>(
            "SELECT Answer_row_photo_uid FROM DO_CLD_Answer_Row_Photo UNION SELECT Image_uid FROM "
            "DO_CLD_Answer_Row_Image UNION SELECT binary_uid FROM DO_CLD_Header_Signature_Relation ORDER BY 1");
    };
    for (const Case& c : cases) {
        int writes = 0;
        // Each pass allows one more write than the last, until none is refused. The limit of 200
        // keeps a removal that never gets through from looping for ever.
        for (bool refused = true; refused && writes < 200; ++writes) {
            const std::string at = std::string(c.removal) + ", after " + std::to_string(writes) + " writes";
            add_checklist("A", c.user);
            add_image("row-A", "own");
            store_photo("first", "row-A");
            store_signature("A", true);
            bool told = false;
            {
                const Captured_Errors errors;
                const Full_Disk disk(writes);
                try {
                    told = !c.act();
                } catch (const SQLite_Error&) {
                    told = true;
                }
                // Read while the disk is still in force; leaving the block lifts it, so the
                // clean-up and the second attempt can write.
                refused = Full_Disk::writes_refused() > 0;
            }
            DAO_CLD_Delete::Delete_Contents_Left(); // as the next download ends
            EXPECT_EQ(keys<DO_Binary>(checklist_files_db()), named()) << at;
            // Repeated only if the failure was reported. A removal that fails silently is not
            // tried again, and the check of held() below then catches it.
            if (told)
                c.act(); // as it is asked again
            DAO_CLD_Delete::Delete_Contents_Left();
            EXPECT_TRUE(c.held()) << at;
            EXPECT_EQ(keys<DO_Binary>(checklist_files_db()), named()) << at;
            EXPECT_EQ(checklist_db().Table<DO_CLD_Content_Left>().Count(), 0) << at;
            // Clears the checklist, which the store case leaves in place, so the next pass can
            // insert the same keys.
            Delete_CLD_Local("A");
        }
        // The counter also rises after the last pass. A first pass without a refusal would end at
        // 1, so more than 1 proves that at least one write was refused.
        EXPECT_GT(writes, 1) << c.removal;
    }
}

TEST_F(Checklist_Deletion, a_take_off_cut_short_at_any_write_leaves_what_the_counters_of_its_close_are_made_of) {
    // Two red answers that need a job, in the one title: one whose link the server has, and one whose job Maximo has
    // yet to confirm.
    const auto store = [] {
        checklist_db().Insert(header("A"));
        for (const QString uid : {"linked", "waiting"}) {
            auto row = answered(uid, Colour::red, "A");
            row.Is_mandatory_pending_job = "1";
            row.Is_Pending_Job_Created = row.IsCompleted = true;
            checklist_db().Insert(row);
        }
        auto green = answered("green", Colour::green, "A");
        green.IsCompleted = true;
        checklist_db().Insert(green);
        DO_Row_Pending_Job link;
        link.row_pending_jobs_uid = link.ticket_Uid = "1";
        link.row_Uid = "linked";
        links_db().Insert(link);
        DO_Row_Pending_Job_Temporal waiting;
        waiting.row_Pending_Jobs_Temporal_Uid = "2";
        waiting.pending_Write_Data_PK = "create";
        waiting.row_Uid = "waiting";
        links_db().Insert(waiting);
        store_photo("photo", "green");
    };
    // What a close sent again would tell the server: the whole checklist's counters and its title's.
    const auto counters = [] {
        const auto package = DAO_CLD_Answer_Header::Get_Headers_Row_Completed_Percentage("A");
        const Row_States states = Row_States::from_tables(package.lst_rows);
        QByteArray sent = Json::write(count_checklist(package));
        for (const DO_CLD_Answer_Group& title : DAO_CLD_Answer_Group::Select_Gran_Parent_Groups_By_Header_Uid("A"))
            sent += Json::write(count_title(title, package.lst_rows, states));
        return sent;
    };
    checklist_db().Insert(group("G", "", "A")); // which stays
    store();
    // Taken from the undisturbed checklist, as the bytes that each interrupted deletion is
    // compared with.
    const QByteArray closed = counters();
    // Two rows are marked as having a job, but only the one with a confirmed link is counted.
    ASSERT_TRUE(closed.contains(R"("count_pending_jobs":1)")) << closed.toStdString();
    ASSERT_TRUE(closed.contains(R"("percentage":100,)")) << closed.toStdString();
    Delete_CLD_Local("A");

    int writes = 0;
    for (bool refused = true; refused; ++writes) {
        ASSERT_LT(writes, 200);
        store();
        {
            const Captured_Errors errors;
            const Full_Disk disk(writes);
            try {
                Delete_CLD_Local("A");
            } catch (const SQLite_Error&) {
            }
            refused = Full_Disk::writes_refused() > 0;
        }
        // While the header is there, the close can be sent again, so the rows and links behind its
        // counters must be complete. Once it has gone, no row may be left behind.
        if (!keys<DO_CLD_Answer_Header>().empty())
            EXPECT_EQ(counters(), closed) << "after " << writes << " writes";
        else
            EXPECT_THAT(keys<DO_CLD_Answer_Row>(), IsEmpty()) << "after " << writes << " writes";
        Delete_CLD_Local("A"); // as the close is acknowledged again
        EXPECT_THAT(keys<DO_CLD_Answer_Header>(), IsEmpty());
        // store() inserts the same link keys in each pass, so they are cleared by hand whatever
        // the deletions have left.
        links_db().Execute("DELETE FROM DO_Row_Pending_Job");
        links_db().Execute("DELETE FROM DO_Row_Pending_Job_Temporal");
    }
    // The last pass has no refusal, so more than 2 means that the deletion was cut short at two
    // different writes or more.
    EXPECT_GT(writes, 2);
}

TEST_F(Checklist_Deletion, spares_the_work_queued_outside_the_checklist_and_the_job_that_it_modifies) {
    add_checklist("A");
    for (const char* ticket : {"1", "2", "3"})
        add_job(ticket);
    // The row's writes go with the checklist, whether they create a job or change one. The
    // apostrophe in these keys would end a text literal early in SQL pasted together from strings.
    add_write("row's create", "row-A");
    add_write("row's change", "row-A", "1");
    add_write("outside change", "", "2");
    add_write("outside create", "");
    DO_Row_Pending_Job link;
    link.row_pending_jobs_uid = link.ticket_Uid = "1";
    link.row_Uid = "row-A";
    links_db().Insert(link);

    Delete_CLD_Local("A");
    EXPECT_THAT(keys<Pending_Write_Data>(write_db()), ElementsAre("outside change", "outside create"));
    EXPECT_THAT(keys<Attach_Write_Data>(write_db()), ElementsAre("file-outside change", "file-outside create"));
    // Job 1 is changed only by the deleted row and job 3 by nothing, so both go. Job 2 stays
    // because a write from outside the checklist still changes it.
    EXPECT_THAT(jobs(), ElementsAre("2"));
    EXPECT_THAT(keys<DO_Row_Pending_Job>(links_db()), IsEmpty());
}

TEST_F(Checklist_Deletion, keeps_the_jobs_of_a_turbine_that_a_checklist_or_an_operation_still_needs) {
    add_job("1");
    add_checklist("shared");
    add_checklist("mine");
    add_checklist("theirs", "another");
    Delete_CLD_Local("theirs", true);
    Delete_CLD_Local("mine");
    // After this no checklist is left, and yet the job stays: the work order of the installed
    // operation still needs it.
    Delete_CLD_Local("shared");
    EXPECT_THAT(jobs(), ElementsAre("1"));

    add_checklist("theirs", "another");
    add_checklist("theirs too", "another");
    // Here "theirs too" is still stored, but it belongs to the other user as well and does not
    // hold the job back.
    Delete_CLD_Local("theirs", true);
    EXPECT_THAT(jobs(), IsEmpty());
}

TEST_F(Checklist_Deletion, a_row_that_loses_its_job_is_emptied_with_its_dependants_and_sent_again) {
    add_checklist("A");
    auto child = dependant("child", "row-A", "A");
    // The child has its own answer, so the test can tell whether emptying the parent reaches it.
    child.Answer_value_1 = child.Answer_category_1 = Colour::green;
    DAO_CLD_Answer_Row::store(child);
    store_photo("P", "child");

    Row_Owner::of(Shared::PJ_Types::CLD).clear_answer("row-A");
    const Answer_Rows unsent = DAO_CLD_Answer_Row::Select_Rows_Pending();
    // Both rows must be waiting to be sent, or the server would keep the old answers.
    ASSERT_EQ(unsent.size(), 2U);
    for (const DO_CLD_Answer_Row& row : unsent) {
        EXPECT_EQ(row.Answer_category_1, "");
        EXPECT_FALSE(row.IsCompleted);
    }
    const Answer_Photos withdrawn = DAO_CLD_Answer_Row_Photo::Select_Photos_Pending();
    ASSERT_EQ(withdrawn.size(), 1U);
    // The photo's record is kept as disabled and unsent, so that its withdrawal can still be sent.
    EXPECT_FALSE(withdrawn[0].is_enabled());
}

struct Checklist_Tables : Database_Test {
    Checklist_Tables() : Database_Test({Sample::install}) {}
};

TEST_F(Checklist_Tables, the_reset_that_keeps_unsent_work_keeps_just_that) {
    auto suspended = header("suspended");
    // A header waiting for its deletion to be sent counts as unsent work, unlike the open one.
    suspended.Pending_delete = true;
    checklist_db().InsertAll(Answer_Headers{header("open"), suspended});
    auto unsent = answered("unsent", Colour::red);
    unsent.Pending = true;
    checklist_db().InsertAll(Answer_Rows{question("sent"), unsent});
    checklist_db().Insert(group("G"));
    // Both photos belong to the unsent row, so each is judged by its own mark and not by that of
    // its row.
    store_photo("sent", "unsent", false);
    store_photo("unsent", "unsent");
    store_signature("CL");
    DO_Row_Pending_Job link;
    link.row_pending_jobs_uid = "unsent";
    link.relation_Origin = "CLD";
    link.pending = true;
    links_db().Insert(link);

    Clean_DB::clean_All_DBS_Except_Pendings(false);
    EXPECT_THAT(keys<DO_CLD_Answer_Header>(), ElementsAre("suspended"));
    EXPECT_THAT(keys<DO_CLD_Answer_Row>(), ElementsAre("unsent"));
    EXPECT_THAT(keys<DO_CLD_Answer_Row_Photo>(), ElementsAre("unsent"));
    EXPECT_THAT(keys<DO_CLD_Header_Signature_Relation>(), ElementsAre("sign-CL"));
    EXPECT_THAT(keys<DO_Row_Pending_Job>(links_db()), ElementsAre("unsent"));
    EXPECT_THAT(keys<DO_CLD_Answer_Group>(), IsEmpty());
}

TEST_F(Checklist_Tables, an_old_table_of_answers_is_rebuilt_whole_or_not_at_all) {
    auto parent = answered("parent", Colour::green);
    parent.Pending = true;
    checklist_db().InsertAll(Answer_Rows{dependant("child", "parent"), parent});
    make_row_table_old();
    // Gives the child no type, to see what the rebuild makes of a NULL: it must come out as a
    // whole number, while the parent keeps two decimals.
    checklist_db().Execute("UPDATE DO_CLD_Answer_Row SET Type_1 = NULL WHERE Answer_row_uid = 'child'");
    restart();
    // The rebuild has to manage without the table of temporary links.
    links_db().DropTable<DO_Row_Pending_Job_Temporal>();
    ASSERT_TRUE(Answer_Row_Migration::needed());

    int failures = 0;
    for (; Answer_Row_Migration::needed() && failures < 200; ++failures) {
        const Captured_Errors errors;
        try {
            // Declared inside the try block, so it is already lifted when the catch block reads
            // the table.
            const Full_Disk disk(failures);
            Answer_Row_Migration::run();
        } catch (const SQLite_Error&) {
            // After each failed attempt both rows must still be there, and needed() must stay true
            // for the loop to try again.
            ASSERT_THAT(keys<DO_CLD_Answer_Row>(), ElementsAre("child", "parent"));
        }
    }
    EXPECT_GT(failures, 1);

    const Answer_Rows rows = DAO_CLD_Answer_Row::Select_Rows_By_Header_Uid("CL");
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].Question_category_subtype_uid, Shared::Question_Category_Substype_Uid_Integer);
    // The parent is green, and a dependant without a model opens only for red.
    EXPECT_TRUE(rows[0].Is_Blocked);
    EXPECT_EQ(rows[1].Question_category_subtype_uid, Shared::Question_Category_Substype_Uid_Two_Decimal);
    // The unsent mark has to survive, or the answer would never be sent.
    EXPECT_TRUE(rows[1].Pending && rows[1].IsCompleted);
    EXPECT_EQ(rows[1].Category_green_1, parent.Category_green_1);
    EXPECT_FALSE(rows[1].Serial_number.isNull());

    checklist_db().DropTable<DO_CLD_Answer_Row>();
    // With no table at all there is nothing to rebuild.
    EXPECT_FALSE(Answer_Row_Migration::needed());
}

} // namespace
