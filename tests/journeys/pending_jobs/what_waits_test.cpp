// The header says that work waits for as long as some does: whatever takes the last of it away, it follows at once.
#include "core/shared.h"
#include "core/words.h"
#include "modules/checklists/open_checklist.h"
#include "modules/pending_jobs/deferred/sh_cld_pending_jobs_functions.h"
#include "modules/pending_jobs/queries/dao_pending.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/views/vdo_pending.h"
#include "modules/pending_jobs/write_back/maximo_write_requests_manager.h"
#include "net/endpoints.h"
#include "screens/shell/header/gh_ruta.h"
#include "screens/shell/waiting_work.h"
#include "support/checklist_journey/checklist_journey.h"
#include "sync/unsent/unsent_counts.h"

namespace {

using Writes = Maximo_Write_Requests_Manager;

/// What takes away the one job that waits to reach Maximo.
enum class Change {
    refused_change_discarded,   ///< from the notice of Maximo's refusal
    refused_creation_discarded, ///< the same, for a new job
    new_job_given_up,           ///< taken off before Maximo ever had it
    change_dropped_by_maximo,   ///< its work order takes no more changes
};

struct What_Waits : Checklist_Journey, testing::WithParamInterface<Change> {
    Change change() const { return GetParam(); }

    /// Stored without a signal, while the job list of A-07 is not open yet.
    void store_the_work() {
        if (change() == Change::refused_change_discarded || change() == Change::change_dropped_by_maximo) {
            DO_Pending job = DAO_Pending::Get_Pending_By_Ticketid("1006").value();
            job.Description = "Escobillas cambiadas";
            Writes::Modify_Pending_Request(new_write_key(), job, {}, "n");
            return;
        }
        DO_Pending job;
        job.Siteid = Shared::CLD_Answer_Header->Siteid;
        job.Location = Shared::CLD_Answer_Header->Location;
        job.Description = "Grieta en la carcasa";
        job.Reportedpriority = "2";
        job.Duration = "1";
        job.Reqmat = "2";
        new_job_ = Writes::Create_Pending_Request(new_write_key().toLower(), job, {});
    }

    void take_it_away() {
        switch (change()) {
        case Change::refused_change_discarded:
        case Change::refused_creation_discarded:
            backend.set_fault(change() == Change::refused_change_discarded ? Server_Config::PENDING_JOBS_MODIFY
                                                                           : Server_Config::PENDING_JOBS_CREATE,
                              Fault::refuse("500", "BMXAA4129E - El estado no es válido").times(1));
            device.set_online(true);
            advance(1min);
            wait_for("btn_Delete_Conflict");
            // She reads the notice, while the header says that the refused job still waits.
            advance(2s);
            ASSERT_TRUE(says_work_waits());
            tap("btn_Delete_Conflict");
            tap("accept_Button");
            return;
        case Change::change_dropped_by_maximo:
            backend.set_fault(Server_Config::PENDING_JOBS_MODIFY,
                              Fault::refuse("500", "La OT 4711 está cerrada").times(2));
            device.set_online(true);
            advance(1min);
            tap("accept_Button");
            return;
        case Change::new_job_given_up: {
            VDO_Pending job;
            job.PK = new_job_.PK;
            SH_CLD_Pending_Jobs_Functions::Delete_Pending_Job(job);
            return;
        }
        }
    }

    /// The header's cloud, and on a tablet its words, say that work waits.
    bool says_work_waits() {
        const bool cloud = GH_Ruta::Instance()->img_Cloud_Warning.symbol() == "cloud_upload";
        if (first_size == tablet)
            EXPECT_EQ(page().shows("txt_Download_Alert") &&
                          page().read("txt_Download_Alert").startsWith(word("txt_Sending_Alert")),
                      cloud);
        return cloud;
    }

    /// The outbox's lines, as "kind: count".
    static std::string what_waits() {
        QStringList lines;
        for (const Outbox_Module& listed : outbox())
            for (const Outbox_Line& line : listed.lines)
                lines << line.kind + ": " + QString::number(line.count);
        return lines.join(", ").toStdString();
    }

    Pending_Write_Data new_job_;
};

TEST_P(What_Waits, the_header_follows_the_last_of_it_going) {
    open_checklist(Demo::annual);
    device.set_online(false);
    store_the_work();
    tap("btn_More");
    tap("btn_Pending_Jobs");
    wait_for_scene(App_Config::Pending_Jobs_List);
    draw();
    ASSERT_TRUE(says_work_waits());

    take_it_away();
    advance(2s);
    draw();
    ASSERT_EQ(write_db().Table<Pending_Write_Data>().Count(), 0);
    ASSERT_FALSE(Waiting_Work::Is_Pending_Anything()) << what_waits();
    EXPECT_FALSE(says_work_waits());
    EXPECT_EQ(pop_up_count(), 0);
    if (change() == Change::refused_change_discarded)
        picture("nothing-waits-after-discard");
}

INSTANTIATE_TEST_SUITE_P(, What_Waits,
                         testing::Values(Change::refused_change_discarded, Change::refused_creation_discarded,
                                         Change::new_job_given_up, Change::change_dropped_by_maximo),
                         [](const auto& info) {
                             switch (info.param) {
                             case Change::refused_change_discarded: return "refused_change_discarded";
                             case Change::refused_creation_discarded: return "refused_creation_discarded";
                             case Change::new_job_given_up: return "new_job_given_up";
                             case Change::change_dropped_by_maximo: return "change_dropped_by_maximo";
                             }
                             return "";
                         });

} // namespace
