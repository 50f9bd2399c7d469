/*
 * Checks how tables spread over several database files are brought up to date at start-up, rebuilt
 * and reset, and how the DAO helpers read and change rows. The fixture installs a Part table in
 * each listed file and an Answer table in two of them. The reset tests call fill() for known rows,
 * reset, and then compare which files still hold parts and which answers are left.
 */
#include "sample_rows.h"

#include "core/log.h"
#include "db/clean_db.h"
#include "db/system/system_queries.h"

#include <QFileInfo>

namespace {

const QString& kel = App_Config::DB_KEL;
const QString& read_db = Shared::READ_DB_NAME;

// Has the fields of Part but a table of its own, so that one file can hold two tables with
// different reset rules.
struct Answer : Part {
    ROW_BEGIN(Answer, Part);
    ROW_END();
};

/// A module with a table in every file, and with unsent answers that it prunes.
struct Tables : Database_Test {
    Tables() : Database_Test({install}) {}

    static QStringList content_files() {
        return {App_Config::DB_Document_Binary, App_Config::DB_Instruction_Binary, App_Config::DB_Checklist_Binary,
                App_Config::DB_SAT_Binary};
    }
    static QStringList files() {
        return content_files() << kel << App_Config::DB_CheckList << App_Config::DB_Instructions << read_db
                               << "write.db" << App_Config::DB_Notification_Binary;
    }

    static void install(Modules& modules) {
        for (const QString& file : files())
            modules.add(table<Part>(file, Reset::always, {"stock, name"}));
        for (const QString& file : {App_Config::DB_CheckList, Shared::WRITE_DB_NAME}) {
            modules.add(table<Answer>(file, Reset::keeps_unsent, {"stock"}).leaving_missing_columns());
            // Deletes the answers already sent, those with pending 0, from what a reset keeps. The
            // file name is captured by value because the function runs after this loop has ended.
            modules.add(Reset_Pruning{file, [file] { database(file).Table<Answer>().Where("NOT pending").Delete(); }});
        }
    }

    static void fill() {
        for (const QString& file : files())
            database(file).InsertOrReplace(Part("a"));
        for (const QString& file : {App_Config::DB_CheckList, Shared::WRITE_DB_NAME})
            database(file).Execute("REPLACE INTO Answer (uid, pending) VALUES ('sent', 0), ('unsent', 1)");
    }

    static QSet<QString> files_with_parts() {
        QSet<QString> found;
        for (const QString& file : files()) {
            if (database(file).Table<Part>().Any())
                found << file;
        }
        return found;
    }

    static QSet<QString> set_of(const QStringList& files) { return {files.begin(), files.end()}; }
    static auto answers(const QString& file) { return cells(file, "SELECT uid FROM Answer"); }
    static bool has_part_index(const QString& file) {
        // Origin 'c' marks an index made by CREATE INDEX, so the automatic index of the primary
        // key does not count.
        return database(file).Exists("SELECT 1 FROM pragma_index_list('Part') WHERE origin = 'c'");
    }
};

TEST_F(Tables, start_up_adds_missing_columns_and_indexes_unless_a_migration_needs_the_old_layout) {
    auto& db = database(App_Config::DB_CheckList);
    for (const QString name : {"Part", "Answer"}) {
        db.DropTable(name);
        db.Execute("CREATE TABLE " + name + " (UID varchar primary key, retired integer)");
        db.Execute("INSERT INTO " + name + " VALUES ('a', 1)");
    }
    restart();

    auto& reopened = database(App_Config::DB_CheckList);
    // SQLite ignores case in column names, so UID serves as uid and only the other three are
    // added, at the end. The column retired and the old row stay.
    EXPECT_THAT(reopened.Column_Names("Part"), ElementsAre("UID", "retired", "name", "stock", "pending"));
    EXPECT_EQ(reopened.Table<Part>().Count(), 1);
    EXPECT_TRUE(has_part_index(App_Config::DB_CheckList));
    EXPECT_THAT(reopened.Column_Names("Answer"), ElementsAre("UID", "retired"));
}

TEST_F(Tables, a_rebuilt_table_has_the_current_columns_and_a_failed_refill_changes_nothing) {
    fill();
    database(kel).Execute("ALTER TABLE Part ADD COLUMN retired integer");
    EXPECT_EQ(database(kel).Find<Part>("a")->uid, "a");

    DAO::Update_Table_Structure<Part>(kel);
    // Two parts with the key b cannot both be stored, so the refill fails, and the row a that the
    // rebuild carried over must still be there.
    failure_of([] { DB_Access::Override_Table(std::vector{Part("b"), Part("b")}, kel); });

    EXPECT_THAT(database(kel).Column_Names("Part"), ElementsAre("uid", "name", "stock", "pending"));
    EXPECT_THAT(cells(kel, "SELECT uid FROM Part"), ElementsAre("a"));
    EXPECT_TRUE(has_part_index(kel));
}

TEST_F(Tables, the_full_reset_spares_only_the_contents_and_the_log_switches) {
    fill();
    database(kel).Insert(DO_Debug_Handler());
    DAO_Version_History::Register_New_Version("3.250.05");

    // This reset drops even unsent answers and the version history but spares the four content
    // files. Remove_DB::Clean_All_DBS() below empties those too and leaves the log switches.
    Clean_DB::clean_All_DBS(false);
    EXPECT_EQ(files_with_parts(), set_of(content_files()));
    EXPECT_THAT(answers("write.db"), IsEmpty());
    EXPECT_TRUE(DAO_Version_History::Last_Version().isNull());

    EXPECT_TRUE(Remove_DB::Clean_All_DBS());
    EXPECT_THAT(files_with_parts(), IsEmpty());
    EXPECT_EQ(database(kel).Table<DO_Debug_Handler>().Count(), 1);
    EXPECT_TRUE(has_part_index(read_db));
}

TEST_F(Tables, the_reset_that_keeps_unsent_work_prunes_what_it_keeps) {
    fill();
    DAO_Version_History::Register_New_Version("3.250.05");
    database(kel).Execute("INSERT INTO DO_KEL_Last_Sync_Dates VALUES ('Part', '2025-05-05 10:00:00.000')");
    EXPECT_EQ(DAO::Get_Changed_At_By_Table_Name("Part"), "2025-05-05 10:00:00.000");

    Clean_DB::clean_All_DBS_Except_Pendings(false);

    // DB_CheckList is not in this set: its parts go although its unsent answer stays, since each
    // table there follows its own reset rule. The file write.db keeps even its parts.
    EXPECT_EQ(files_with_parts(), set_of(content_files() << "write.db" << App_Config::DB_Notification_Binary));
    EXPECT_THAT(answers(App_Config::DB_CheckList), ElementsAre("unsent"));
    EXPECT_THAT(answers("write.db"), ElementsAre("unsent"));
    EXPECT_EQ(DAO_Version_History::Last_Version(), "3.250.05");
    EXPECT_EQ(DAO::Get_Changed_At_By_Table_Name("Part"), "2017-01-01 00:00:00.000");
}

TEST_F(Tables, a_failing_reset_leaves_that_file_and_the_later_ones_as_they_were) {
    fill();
    database(App_Config::DB_CheckList).DropTable<Answer>();

    const Captured_Errors errors;
    EXPECT_FALSE(Remove_DB::Clean_All_DBS_Except_Pendings());
    // The difference is the files that lost their parts: kel, reset before the failure, but not
    // DB_CheckList, where the missing Answer table makes the reset fail.
    EXPECT_EQ(set_of(files()) - files_with_parts(), QSet<QString>{kel});
}

TEST_F(Tables, what_a_file_of_her_work_deletes_leaves_no_byte_in_it_nor_in_its_log_once_the_logs_are_emptied) {
    const QString folder = QFileInfo(DB_Access::Get_DB_Path(kel)).path();
    const struct {
        const char* way;
        void (*remove)(const QString& file);
    } removals[] = {
        {"its row deleted", [](const QString& file) { database(file).Table<Part>().Where_Key("photo").Delete(); }},
        {"its table emptied by a reset",
         [](const QString& file) { database(file).Recreate_Table(description_of<Part>()); }},
    };
    quint32 photos = 0;
    for (const QString& file : files()) {
        if (file == App_Config::DB_Document_Binary || file == App_Config::DB_Notification_Binary)
            continue; // what the server serves to everyone
        for (const auto& [way, remove] : removals) {
            SCOPED_TRACE(file.toStdString() + ", " + way);
            // Each round has its own seed, so that remains of an earlier photo cannot be taken for
            // this one.
            const QByteArray photo = noise_in_base64(40 * 1024, ++photos);
            database(file).Insert(Part("photo", QString::fromLatin1(photo)));
            database(file).Insert(Part("kept", "Bolt"));
            // As SQLite copies its log into the file whenever no read holds it back.
            database(file).Empty_Log();
            // The search must find the photo before it is removed, or finding nothing afterwards
            // would prove nothing.
            ASSERT_THAT(pieces_left(photo, folder), testing::Not(IsEmpty()));

            remove(file);
            // Pages with the photo can still stand in SQLite's log after the removal, so the
            // search comes only once the logs are emptied.
            Clean_DB::empty_logs();
            EXPECT_THAT(pieces_left(photo, folder), IsEmpty());
            // Clears the kept row, whose key the next round inserts again.
            database(file).Table<Part>().Delete();
        }
    }
}

TEST_F(Tables, fields_are_updated_by_literal_uid) {
    DAO::Insert_Or_Replace_All(std::vector{Part("o'clock"), Part("b"), Part("c")}, kel);
    // The quotes in this uid and in the name below must reach SQLite as data; put bare into a
    // statement, they would end the literal early.
    DAO::Update_Field_By_Uids(kel, "Part", "uid", "pending", true, {"o'clock", "c"});
    DAO::Update_Field_By_Uid(kel, "Part", "uid", "name", "x' --", "b");

    EXPECT_EQ(DAO::Select_Pending_By_Table<Part>(kel, true).size(), 2u);
    EXPECT_EQ(DAO::Select_Pending_By_Table<Part>(kel, false).at(0).name, "x' --");
    EXPECT_EQ(DB_Access::Select_All<Part>(kel).back().uid, "o'clock");
}

TEST_F(Tables, any_number_of_disabled_rows_is_removed_and_a_failure_is_told) {
    DAO::Insert_Or_Replace_All(numbered_parts(3), kel);
    QStringList disabled;
    // Counts down so that 2 and 1, the only numbers that match a stock, stand at the very end,
    // where a list cut short would lose them. Stock 0 is not listed, so p0 stays.
    for (int n = 300'000; n > 0; --n)
        disabled << QString::number(n);

    EXPECT_TRUE(DAO::Remove_Enabled_Elements(description_of<Part>(), "Part.stock", disabled, kel));
    EXPECT_THAT(cells(kel, "SELECT uid FROM Part"), ElementsAre("p0"));

    const Captured_Errors errors;
    // install() puts Answer in two other files, so the statement fails in kel, which gives false
    // and a logged error instead of an exception.
    EXPECT_FALSE(DAO::Remove_Enabled_Elements(description_of<Answer>(), "uid", {"a"}, kel));
    EXPECT_TRUE(errors.contains("no such table: Answer"));
}

TEST_F(Tables, the_servers_settings_are_found_by_their_exact_name) {
    auto& db = database(kel);
    db.Execute("INSERT INTO DO_Tables_Page (tables_pag_app_uid, ws, page_size, enabled) VALUES ('u', 'kel/a', 50, 0)");
    // Five thousand million does not fit in 32 bits, so the value must be stored and read as a
    // wider number.
    db.Execute("INSERT INTO DO_Config_File_Size (config_id, key, value) VALUES (1, 'max_size_file_cld', 5000000000)");
    db.Execute("INSERT INTO DO_Debug_Handler (modules_Log_App, Module, Log) VALUES (1, 'SAT', 1)");

    EXPECT_EQ(DAO::Get_Table_Page_By_Path("kel/a")->page_size, 50);
    EXPECT_FALSE(DAO::Get_Table_Page_By_Path("kel/A"));
    EXPECT_EQ(DAO_Config_File_Size::Select_File_Size_By_Code("max_size_file_cld")->value, 5'000'000'000);
    const auto& switches = Modules::all<Log_Switch_Source>().at(0);
    EXPECT_EQ(switches.read("SAT"), 1);
    // A module without a row gives no value, which a caller can tell from a stored 0.
    EXPECT_EQ(switches.read("CLD"), std::nullopt);
}

} // namespace
