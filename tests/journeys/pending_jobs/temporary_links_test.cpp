/*
 * Stores two jobs that hang from one checklist row and each wait on another row too, takes both
 * off the first row, and checks what the screen and the database show afterwards. The fixture
 * opens the checklist, and its helper puts the links straight into the links database. The test
 * marks the two waiting rows and sets Shared::PJ_Row before it calls Take_Job_Off_Row.
 */
#include "core/words.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/pending_jobs/deferred/sh_cld_pending_jobs_functions.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/row_owner.h"
#include "modules/pending_jobs/rows/link_rows.h"
#include "modules/pending_jobs/views/vdo_pending.h"
#include "support/checklist_journey/checklist_journey.h"

namespace {

struct Temporary_Links : Checklist_Journey {
    void SetUp() override { open_checklist(Demo::annual); }

    /// A job of `row` that waits for Maximo on `other_row` too, under `key`.
    static VDO_Pending job_also_waiting_on(const QString& row, const QString& other_row, const QString& key) {
        // The records meet through `key`: for "k1" the link is "Lk1", its ticket "Uk1" and the
        // waiting entry "Tk1", while the entry's pending_Write_Data_PK and the job's PK are both
        // "k1".
        DO_Row_Pending_Job link;
        link.row_pending_jobs_uid = "L" + key;
        link.ticket_Uid = "U" + key;
        link.row_Uid = row;
        link.relation_Origin = "CLD";
        links_db().Insert(link);
        DO_Row_Pending_Job_Temporal waiting;
        waiting.row_Pending_Jobs_Temporal_Uid = "T" + key;
        waiting.pending_Write_Data_PK = key;
        waiting.row_Uid = other_row;
        waiting.relation_Origin = "CLD";
        waiting.pending_Job_Status = "MODIFYING";
        links_db().Insert(waiting);
        VDO_Pending job;
        job.ticketuid = link.ticket_Uid;
        job.PK = key;
        return job;
    }
};

TEST_F(Temporary_Links, taking_jobs_off_rows_that_waited_for_them_is_told_once_and_the_rows_lose_their_mark) {
    for (const QString& uid : {Demo::pedestal, Demo::door}) {
        DO_CLD_Answer_Row row = DAO_CLD_Answer_Row::Select_Row_By_Uid(uid).value();
        // Set by hand, because the helper inserts links without touching the rows; unmarked rows
        // could pass the last check with nothing done.
        row.Is_Pending_Job_Created = true;
        DAO_CLD_Answer_Row::store({row});
    }
    const VDO_Pending first = job_also_waiting_on(Demo::oil_leaks, Demo::pedestal, "k1");
    const VDO_Pending second = job_also_waiting_on(Demo::oil_leaks, Demo::door, "k2");
    Shared::PJ_Row =
        std::make_shared<DO_CLD_Answer_Row>(DAO_CLD_Answer_Row::Select_Row_By_Uid(Demo::oil_leaks).value());

    SH_CLD_Pending_Jobs_Functions::Take_Job_Off_Row(first);
    SH_CLD_Pending_Jobs_Functions::Take_Job_Off_Row(second);
    // Drawn only after both calls, so a second notice would show in the count.
    draw();
    EXPECT_EQ(pop_up_count(), 1);
    EXPECT_EQ(read("message"), word("txt_Borrado_Pendientes_Temporales"));
    picture("temporary-links-removed");
    for (const QString& uid : {Demo::pedestal, Demo::door})
        EXPECT_FALSE(DAO_CLD_Answer_Row::Select_Row_By_Uid(uid)->Is_Pending_Job_Created);
    tap("accept_Button");
    EXPECT_EQ(pop_up_count(), 0);
}

} // namespace
