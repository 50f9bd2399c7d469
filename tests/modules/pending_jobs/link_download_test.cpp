#include "modules/assets/download/data_sync_kel.h"
#include "modules/assets/module.h"
#include "modules/pending_jobs/module.h"
#include "modules/pending_jobs/rows/link_rows.h"
#include "support/sync/download_test.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

struct Link_Download : Download_Test {
    Link_Download() : Download_Test({install_assets, install_pending_jobs}) {
        backend.clear("operation_job_links");
        backend.clear("checklist_job_links");
    }

    /// Gives the link's change mark.
    QString serve(const QString& table, const QString& uid) {
        return backend.put(table,
                           {{"row_pending_jobs_uid", uid}, {"ticket_Uid", "served"}, {"enabled", 1}})["changed_at"];
    }

    static std::vector<QString> stored() {
        return cells(App_Config::DB_KEL,
                     "SELECT row_pending_jobs_uid || ' ' || ticket_Uid FROM DO_Row_Pending_Job ORDER BY 1");
    }
    static QString mark() { return DAO::Get_Changed_At_By_Table_Name("DO_Row_Pending_Job"); }
};

TEST_F(Link_Download, never_replaces_a_link_whose_upload_or_removal_is_unsent) {
    for (const QString uid : {"new", "removed", "sent"}) {
        serve("checklist_job_links", uid);
        DO_Row_Pending_Job link;
        link.row_pending_jobs_uid = uid;
        link.ticket_Uid = "local";
        link.pending = uid == "new";
        link.pending_Cancel = uid == "removed";
        database(App_Config::DB_KEL).Insert(link);
    }

    ASSERT_TRUE(download(BV_Module::KEL, true));

    EXPECT_THAT(stored(), ElementsAre("new local", "removed local", "sent served"));
}

TEST_F(Link_Download, the_shared_mark_waits_for_both_kinds_of_link) {
    serve("operation_job_links", "older");
    const QString newest = serve("checklist_job_links", "newer");
    backend.set_fault(Server_Config::OC_Report_Row_Pending_Jobs, Fault::fail());
    start_download(BV_Module::KEL, true);
    ASSERT_TRUE(
        eventually([&] { return !stored().empty() && backend.count(Server_Config::OC_Report_Row_Pending_Jobs); }));
    restart();

    ASSERT_TRUE(download(BV_Module::KEL, false));

    EXPECT_THAT(stored(), ElementsAre("newer served", "older served"));
    EXPECT_EQ(mark(), newest);
}

TEST_F(Link_Download, the_checklists_links_alone_move_neither_the_mark_nor_the_date_of_the_structure) {
    serve("operation_job_links", "operation");
    serve("checklist_job_links", "checklist");
    bool completed = false;

    Data_Sync_KEL::Instance().Sync_Data_Only_Pending_Jobs({[&](auto...) { completed = true; }});

    ASSERT_TRUE(eventually([&] { return completed; }));
    EXPECT_THAT(stored(), ElementsAre("checklist served"));
    EXPECT_EQ(mark(), DAO::never_synchronised);
    EXPECT_FALSE(Sync_Manager::Is_Module_Ready(BV_Module::KEL));
}

} // namespace
