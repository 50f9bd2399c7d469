/*
 * Downloads the master data of several modules from a simulated server and compares the keys in
 * the device's tables with those the server holds as enabled. Two lists of Copy pair the tables,
 * one for the modules and one for the Maximo data, which has its own downloader and database.
 * start_all() sets the downloads going, download_all() also waits for them, and
 * expect_every_table_whole() does the comparison. The tests repeat this after rows were disabled
 * and after the download was cut at several points.
 */
#include "db/clean_db.h"
#include "modules/assets/module.h"
#include "modules/documents/module.h"
#include "modules/notifications/module.h"
#include "modules/pending_jobs/download/maximo_master_manager.h"
#include "modules/pending_jobs/module.h"
#include "net/login/tools_mfa.h"
#include "net/queue/request_manager.h"
#include "support/sync/download_test.h"

#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

/// A table of the device, the server's table that it copies, and the member by which the server keys that.
struct Copy {
    QString table;
    QString server_table;
    QString key;
    // Right for the tables of the modules; maximo_tables() overwrites it.
    QString db = App_Config::DB_KEL;
};

/// The tables from which the server can withdraw a row.
std::vector<Copy> module_tables() {
    std::vector<Copy> copies{
        {"DO_KEL_subsystem_template_model", "subsystem_template_models", "subsystem_template_model_id"},
        {"DO_KEL_sparepart", "spare_parts", "sparepart_id"},
        {"DO_KEL_alarm", "alarms", "alarm_id"},
        {"DO_KEL_repository", "documents", "repository_id"},
        {"DO_KEL_notification", "communications", "communication_uid"},
        {"DO_KEL_notification_Document", "communication_documents", "document_uid"},
    };
    // Names follow a pattern, with the word order of a link reversed on the server. "machine"
    // gives DO_KEL_machine, machines and machine_id, and its alarm link gives
    // DO_KEL_machine_alarm, alarm_machine_links and alarm_machine_uid. With the six entries above,
    // the nine levels and their 26 links make 41 copies. A level added here must have all its
    // tables under these names.
    for (const QString level : {"deployment", "machine", "system", "subsystem", "machine_template", "system_template",
                                "system_template_model", "subsystem_template", "subsystem_model"}) {
        copies.push_back({"DO_KEL_" + level, level + 's', level + "_id"});
        for (const QString kind : {"sparepart", "alarm", "repository"}) {
            const QString link = kind + '_' + level;
            // That one keeps a single row for each spare part, and has a test of its own.
            if (link != "sparepart_deployment")
                copies.push_back({"DO_KEL_" + level + '_' + kind, link + "_links", link + "_uid"});
        }
    }
    return copies;
}

std::vector<Copy> maximo_tables() {
    std::vector<Copy> copies{
        {"DO_Technology", "technology", "value"},
        {"DO_SRStatus", "srstatus", "value"},
        {"DO_Responsable", "responsable", "value"},
        {"DO_GenericLoc", "genericloc", "value"},
        {"DO_SRObjective", "srobjective", "value"},
        {"DO_Clasification", "classification", "clasificacion"},
        {"DO_Material", "materials", "itemnum"},
        {"DO_Jobplan", "jobplan", "jobplanid"},
        {"DO_Jobmaterial", "jobmaterial", "jobitemid"},
        {"DO_Mates", "mates", "personid"},
        {"DO_DS_Email", "ds_email", "location"},
        {"DO_Inventory", "inventory", "itemnum"},
        {"DO_Classification_Material", "classification_material", "itemnum"},
        {"DO_Pending", "pending_jobs", "ticketid"},
        {"DO_Pending_Materials", "job_materials", "srmaterialid"},
        {"DO_Attach_Document", "job_attachments", "docinfoid"},
    };
    // An entry that kept the default would be looked up in the wrong database.
    for (Copy& copy : copies)
        copy.db = Shared::READ_DB_NAME;
    return copies;
}

// Strings are taken without their JSON quotes and other values as their JSON text, so a numeric
// key 7 becomes "7" and can be compared with the text of a cell.
QString text_of(const nlohmann::json& value) {
    return value.is_string() ? value.get<QString>() : QString::fromStdString(value.dump());
}

struct Whole_Download : Download_Test {
    Whole_Download() : Download_Test({install_assets, install_documents, install_notifications, install_pending_jobs}) {
        // The other users' communications never reach this device.
        for (const auto& [table, key] :
             {std::pair("communications", "communication_uid"), {"communication_documents", "document_uid"}}) {
            for (const auto& row : backend.rows(table)) {
                // The key itself tells whose row it is, since it contains the user's alias. Rows
                // left here would count as served and make the comparison fail.
                if (!text_of(row[key]).contains(Users::lucia.alias))
                    backend.remove(table, row[key]);
            }
        }
    }

    // Returns without waiting, which lets a test cut the downloads while they run. Of the three,
    // just the first call is told whether this is a first download.
    static void start_all(bool first_time) {
        Sync_Manager::Sync_Master_NTF(first_time);
        Sync_Manager::Sync_Master_Data();
        Maximo_Master_Manager::Update_Masters({}, {});
    }

    [[nodiscard]] static bool download_all(bool first_time) {
        start_all(first_time);
        // completes() is applied to the module of each Downloader, one after the other, and a
        // failure ends the check early. The Maximo data is waited for separately because its
        // manager has a flag of its own. The result is a bool so that the caller's ASSERT_TRUE can
        // end the test.
        return std::ranges::all_of(Modules::all<Downloader>(), completes, &Downloader::module) &&
               eventually([] { return !Maximo_Master_Manager::is_downloading(); });
    }

    void expect_the_servers_rows(const std::vector<Copy>& copies) {
        for (const Copy& copy : copies) {
            std::vector<QString> served;
            for (const auto& row : backend.rows(copy.server_table)) {
                // A row without an "enabled" member counts as enabled; not every server table has
                // one.
                if (row.value("enabled", 1) == 1)
                    served.push_back(text_of(row.at(copy.key.toStdString())));
            }
            std::vector<QString> stored = cells(copy.db, "SELECT " + copy.key + " FROM " + copy.table);
            // Neither side promises an order, so both are sorted. They stay lists and not sets, so
            // a row stored twice shows up: 1, 1, 2 against 1, 2 is a failure. Just the keys are
            // compared, not the other columns.
            std::ranges::sort(served);
            std::ranges::sort(stored);
            EXPECT_EQ(stored, served) << copy.table;
        }
    }

    void expect_every_table_whole() {
        expect_the_servers_rows(module_tables());
        expect_the_servers_rows(maximo_tables());
        // Matching tables are not enough: the server must not have refused a request on the way
        // either.
        EXPECT_THAT(backend.refusals(), IsEmpty());
    }
};

TEST_F(Whole_Download, the_first_brings_every_table_and_the_next_removes_what_was_disabled_in_each) {
    ASSERT_TRUE(download_all(true));
    expect_every_table_whole();

    for (const Copy& copy : module_tables()) {
        // The links of a withdrawn document are no longer asked for, so it is one whose links are not disabled here.
        const auto row = backend.rows(copy.server_table).at(copy.server_table == "documents" ? 2 : 0);
        // One row is withdrawn from each table, so the second comparison finds a table whose
        // removal does not work. Index 2 requires at least three documents on the server.
        backend.disable(copy.server_table, row.at(copy.key.toStdString()));
    }
    // The second download starts from what was stored, not from what the first one left in memory.
    restart();

    ASSERT_TRUE(download_all(false));
    expect_every_table_whole();
}

TEST_F(Whole_Download, cut_at_any_point_and_started_again_it_ends_with_the_same_tables) {
    ASSERT_TRUE(download_all(true));
    const int requests = backend.count();

    for (int sixth = 0; sixth < 6; ++sixth) {
        // With 120 requests the cuts fall after 5, 25, 45, 65, 85 and 105. Multiplying before
        // dividing keeps the steps even in whole numbers, and the 5 lets the first round get some
        // answers before it fails.
        const int answered = requests * sixth / 6 + 5;
        SCOPED_TRACE(answered);
        // Each round has to begin like a first download, so the tables and the modules' sync state
        // are both reset. Clearing the journal restarts backend.count(), which the check further
        // down compares with this round's answered.
        Clean_DB::clean_All_DBS_Except_Pendings(false);
        Sync_Manager::Reset_Module_Master_Data();
        backend.clear_journal();
        backend.set_fault({}, Fault::fail().on_request(answered + 1).always());
        start_all(true);
        // Success is not expected here, so the wait is for the request queue to run dry, not for
        // the modules to complete.
        ASSERT_TRUE(eventually([] {
            settle();
            return Request_Manager::Instance().All_Request_Done();
        }));
        // Proves that the cut took place: at least one request came after the last one answered.
        // Otherwise the round would be an ordinary download.
        ASSERT_GT(backend.count(), answered);
        backend.clear_faults();
        // Odd rounds continue in a restarted application, even ones in the same process after a
        // return to the login, where state in memory could linger.
        if (sixth % 2)
            restart();
        else
            Tools_MFA::Reset_To_Login();

        ASSERT_TRUE(download_all(false));
        expect_every_table_whole();
    }
}

} // namespace
