/*
 * Downloads the asset structure and the spare parts from a test server into the local database and
 * compares both sides row by row. The fixture installs the assets module alone; a test runs the
 * download of one module and then reads the tables, the recorded requests and the progress. The
 * last test runs a second download after a restart, to see what is asked for and what is applied
 * when little has changed.
 */
#include "modules/assets/download/data_sync_kel.h"
#include "modules/assets/module.h"
#include "modules/assets/rows/structure.h"
#include "support/sync/download_test.h"

#include <gmock/gmock.h>

using enum BV_Module;

namespace {

// The deployment has to stay first, because the spare part test skips it with mid(1). The level
// subsystem_template_model is added by the one test that compares it.
const QStringList levels{"deployment",         "machine",          "system",
                         "subsystem",          "machine_template", "system_template",
                         "subsystem_template", "subsystem_model",  "system_template_model"};

struct Asset_Download : Download_Test {
    Asset_Download() : Download_Test({install_assets}) {}

    /// Compares by one member and the change mark, which no two rows share.
    void expect_same_rows(const QString& table, const QString& server_table, const QString& member) {
        std::vector<QString> served;
        for (const auto& row : backend.rows(server_table)) {
            // The value may be text or a number on the server; both become text here, since the
            // query below joins its columns with || into one text.
            const auto& value = row[member.toStdString()];
            // Disabled rows are not expected on the device, so a local table that still holds one
            // makes the comparison fail.
            if (row["enabled"] == 1)
                served.push_back(row["changed_at"].get<QString>() +
                                 (value.is_string() ? value.get<QString>() : QString::number(value.get<int>())));
        }
        // An empty server table would equal an empty local one and prove nothing.
        EXPECT_THAT(served, testing::Not(testing::IsEmpty())) << server_table;
        // Order counts in this comparison. The local rows are sorted by the joined text, which
        // begins with the change mark, while the served ones are not sorted here, so the server
        // has to list its rows by ascending mark.
        EXPECT_EQ(cells(App_Config::DB_KEL, "SELECT changed_at || " + member + " FROM " + table + " ORDER BY 1"),
                  served)
            << table;
    }
};

TEST_F(Asset_Download, a_first_download_brings_the_whole_structure_and_the_settings) {
    std::pair<float, float> progress;
    Data_Sync_KEL::Init_Download_Animation([&](float total, float completed) { progress = {total, completed}; });
    EXPECT_FALSE(Sync_Manager::Is_Module_Ready(KEL));

    ASSERT_TRUE(download(KEL, true));

    for (const QString& level : levels + QStringList("subsystem_template_model"))
        expect_same_rows("DO_KEL_" + level, level + 's', level + "_uid");
    expect_same_rows("DO_Debug_Handler", "log_switches", "module");
    EXPECT_EQ(Shared::Config_File_Size_CLD, 10 * 1024 * 1024);
    // The variable holds the last report, which must give the number of requests both as total and
    // as completed.
    EXPECT_EQ(progress, std::pair(float(backend.count()), float(backend.count())));
    EXPECT_GT(backend.count(Server_Config::KEL_subsystem), 1);
    // A first download has no old rows to take away, so no request may ask for disabled ones. A
    // body without the member counts as enabled.
    for (const Received_Request& request : backend.requests())
        EXPECT_EQ(request.json().value("enabled", 1), 1) << request.path;
    EXPECT_TRUE(Sync_Manager::Is_Module_Ready(KEL));
}

TEST_F(Asset_Download, a_first_download_brings_every_spare_part_and_its_links) {
    ASSERT_TRUE(download(SPR, true));

    expect_same_rows("DO_KEL_sparepart", "spare_parts", "sparepart_id");
    for (const QString& level : levels.mid(1))
        expect_same_rows("DO_KEL_" + level + "_sparepart", "sparepart_" + level + "_links",
                         "sparepart_" + level + "_uid");
    // One spare part is linked to two wind farms, and this table keeps one row for each part.
    EXPECT_EQ(backend.rows("sparepart_deployment_links").size(), 2u);
    EXPECT_EQ(cells(App_Config::DB_KEL, "SELECT Sparepart_id FROM DO_KEL_deployment_sparepart").size(), 1u);
    // Spare parts are a module of their own: having them does not make the structure ready.
    EXPECT_FALSE(Sync_Manager::Is_Module_Ready(KEL));
}

TEST_F(Asset_Download, the_next_download_sends_the_marks_and_applies_only_what_has_changed) {
    ASSERT_TRUE(download(KEL, true));
    // Read before the changes below, so it is the mark the device got with the first download and
    // has to send with the second.
    const QString mark = backend.rows("machines").back()["changed_at"];
    const auto templates = backend.rows("subsystem_templates").size();
    backend.change("machines", 3, {{"machine_txt", "L'Aquila 3"}});
    backend.disable("machines", 4);
    // Without this the counts below would include the requests of the first download. The restart
    // then makes the second download rely on what was stored.
    backend.clear_journal();
    restart();

    ASSERT_TRUE(download(KEL, false));

    ASSERT_EQ(backend.count(Server_Config::KEL_machine), 2);
    for (const Received_Request& request : backend.requests(Server_Config::KEL_machine))
        EXPECT_EQ(request.json()["changed_at"], mark);
    expect_same_rows("DO_KEL_machine", "machines", "machine_txt");
    EXPECT_FALSE(database(App_Config::DB_KEL).Find<DO_KEL_machine>(4));
    // The subsystem templates and the log switches always come whole.
    EXPECT_EQ(Sync_Manager::Module_Master_Data_State(KEL).Items_Completados,
              int(2 + templates + backend.rows("log_switches").size()));
}

} // namespace
