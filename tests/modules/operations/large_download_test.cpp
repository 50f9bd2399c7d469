/*
 * Downloads a large set of operations from the test backend and checks that the download is
 * reported as complete only when everything is stored. The tables come in two waves, and requests
 * of the second name the template headers that the first one stored, so it may not start before
 * those have arrived. One undisturbed download is checked first, then one for each path with its
 * answer spoilt. Between rounds the fixture empties the tables and their synchronisation marks,
 * and it judges the result by row counts read from the backend.
 */
#include "modules/assets/module.h"
#include "modules/documents/module.h"
#include "modules/operations/download/data_sync_oc.h"
#include "modules/operations/module.h"
#include "modules/operations/queries/tables.h"
#include "modules/pending_jobs/module.h"
#include "net/endpoints.h"
#include "net/queue/request_manager.h"
#include "support/sync/download_test.h"

using enum BV_Module;
using namespace Server_Config;
using namespace std::chrono_literals;

namespace {

/// The tables of both waves, with the server's table that each is downloaded from.
const std::pair<const char*, const char*> tables_and_sources[] = {
    {"DO_OC_Personal_Protective_Equipment", "oc_ppe"},
    {"DO_OC_Template_Header", "oc_templates"},
    {"DO_OC_Template_Group_Type", "oc_group_types"},
    {"DO_OC_Report_Header", "oc_reports"},
    {"DO_OC_Report_Group", "oc_report_groups"},
    {"DO_OC_Report_Row", "oc_report_rows"},
    {"DO_OC_Report_Row_Photo", "oc_report_photos"},
    {"DO_OC_Epi", "oc_epis"},
    {"DO_OC_Loto_Tool", "oc_loto_tools"},
    {"DO_OC_Template_Group", "oc_template_groups"},
    {"DO_Template_Header_Classification", "oc_classifications"},
    {"DO_OC_Template_Row", "oc_template_rows"},
    {"DO_OC_Template_Header_Personal_Protective_Equipment", "oc_template_ppe"},
    {"DO_OC_Template_Header_Loto_Tool", "oc_template_loto_tools"},
    {"DO_OC_Template_Header_Epi", "oc_template_epis"},
    {"DO_DS_Output_Mail_Recipient", "oc_mail_recipients"},
};
// These have no server table to count rows against, so they are judged by their date of change
// alone.
const char* detector_files[] = {"DO_Tflite_Model", "Do_Tflite_Labels", "DO_Tflite_Scores"};

/// The 500 turbines, and the operations of 300 templates of 50 steps and 100 reports of 60.
struct Large_Operation_Download : Download_Test {
    Large_Operation_Download()
        : Download_Test({install_assets, install_documents, install_pending_jobs, install_operations},
                        {.fleet = "large"}) {
        // The base class is built first, so the backend already holds the large fleet when its
        // rows are counted here.
        for (const auto& [table, source] : tables_and_sources)
            on_server.emplace_back(table, int(backend.rows(source).size()));
    }

    static QStringList paths_of(const Table_Downloads& downloads) {
        QStringList paths;
        for (const Table_Download& download : downloads)
            paths += download.path;
        return paths;
    }

    /// Every table as the server has it, and every file of the detector written.
    bool is_whole() const {
        // The counts must be equal, so rows stored twice or left over fail just as missing ones
        // do.
        for (const auto& [table, rows] : on_server)
            if (operations_db().Scalar<int>("SELECT COUNT(*) FROM " + table) != rows)
                return false;
        return std::ranges::none_of(detector_files, [](const char* file) {
            return DAO::Get_Changed_At_By_Table_Name(file) == DAO::never_synchronised;
        });
    }

    /// As before the first download.
    static void forget_operations() {
        // Rows and marks have to go together: a mark left behind would present an emptied table as
        // already synchronised.
        auto& db = operations_db();
        QStringList marks;
        for (const auto& [table, source] : tables_and_sources) {
            db.Execute(QString("DELETE FROM ") + table);
            marks += table;
        }
        for (const char* file : detector_files)
            marks += file;
        database(App_Config::DB_KEL).Execute("DELETE FROM DO_KEL_Last_Sync_Dates WHERE Table_Name IN (?)", marks);
        // The two managers keep their own record of what has been downloaded, apart from the
        // tables, so the next round needs them reset too.
        Sync_Manager::Reset_Module_Master_Data();
        Request_Manager::Instance().ClearCompleted();
    }

    /// The second wave's first request comes after the last answer for the template headers.
    bool second_wave_followed_the_templates() {
        const QStringList second = paths_of(Data_Sync_OC::second_wave({}));
        const QStringList asked = backend.paths();
        // The last request counts because a spoilt one is repeated. With the headers asked for at
        // positions 1 and 6, a second wave that starts at 7 is right and one that starts at 4 is
        // not. If they were never asked for, the index is -1 and the check fails.
        const qsizetype templates = asked.lastIndexOf(OC_Template_Header);
        const auto first_of_second =
            std::ranges::find_if(asked, [&](const QString& path) { return second.contains(path); });
        return templates >= 0 && first_of_second != asked.end() && first_of_second - asked.begin() > templates;
    }

    // Table name and number of rows on the server, filled once by the constructor and used as the
    // measure for every round.
    std::vector<std::pair<QString, int>> on_server;
};

TEST_F(Large_Operation_Download,
       the_second_wave_names_the_templates_received_and_the_download_ends_only_once_all_is_stored) {
    ASSERT_TRUE(download(REP, true)); // the documents start the operations
    ASSERT_TRUE(completes(OPC));
    EXPECT_TRUE(is_whole());
    EXPECT_EQ(operations_db().Scalar<int>("SELECT COUNT(*) FROM DO_OC_Template_Header"), 300);
    // 300 templates of 50 steps make 15,000 rows, and the bound leaves room for 100 fewer. The
    // exact number has already been compared in is_whole().
    EXPECT_GE(operations_db().Scalar<int>("SELECT COUNT(*) FROM DO_OC_Template_Row"), 14'900);
    EXPECT_TRUE(second_wave_followed_the_templates());
    const QStringList second = paths_of(Data_Sync_OC::second_wave({}));
    for (const Received_Request& request : backend.requests()) {
        // Only bodies of the second wave are parsed. Any other request becomes a null value, for
        // which contains() is false, so the loop skips it.
        const nlohmann::json body = second.contains(request.path) ? request.json() : nlohmann::json();
        if (!body.contains("template_header_uids"))
            continue;
        // Sets, because neither the order of the uids nor a repeated one matters, only that none
        // is missing or unknown.
        QSet<QString> named;
        for (const auto& uid : body["template_header_uids"])
            named.insert(uid.get<QString>());
        const QStringList stored = texts_of(operations_db(), "SELECT template_header_uid FROM DO_OC_Template_Header");
        EXPECT_EQ(named, QSet<QString>(stored.begin(), stored.end())) << request.path.toStdString();
    }

    // Spoilt at each answer of either wave in turn, it asks again, and ends only when everything is stored.
    QStringList cut_points = paths_of(Data_Sync_OC::Instance().tables()) + second;
    for (const QString& path : cut_points) {
        forget_operations();
        backend.clear_journal();
        // Alternates the kind of fault by position: the first path answers garbage, the second
        // fails, and so on.
        const bool odd = cut_points.indexOf(path) % 2 == 1;
        backend.set_fault(path, odd ? Fault::fail() : Fault::garbage());
        start_download(OPC, true);
        // Noted at the moment the end is first seen. Checked after the wait, rows that arrived
        // late could hide an end announced too early.
        bool whole_when_ended = false;
        ASSERT_TRUE(eventually([&] {
            // Moves the device's clock on at each try, so waits measured by it pass without the
            // test sitting through them.
            device.clock().advance(1s);
            if (!Sync_Manager::has_completed(OPC))
                return false;
            whole_when_ended = is_whole();
            return true;
        })) << path.toStdString();
        EXPECT_TRUE(whole_when_ended) << path.toStdString();
        // One spoilt request and one repeat. A single one would mean that the bad answer was
        // accepted, and a third that a good one was thrown away.
        EXPECT_EQ(backend.count(path), 2) << path.toStdString();
        EXPECT_TRUE(second_wave_followed_the_templates()) << path.toStdString();
    }
}

} // namespace
