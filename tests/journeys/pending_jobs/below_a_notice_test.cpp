// Whatever lies below the notice of a refused write shows what she did from the notice, at once.
#include "core/app_config.h"
#include "core/shared.h"
#include "core/words.h"
#include "modules/checklists/open_checklist.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/pending_jobs/queries/dao_materials.h"
#include "modules/pending_jobs/queries/dao_pending.h"
#include "modules/pending_jobs/queries/dao_write_saved_data.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/rows/link_rows.h"
#include "modules/pending_jobs/write_back/maximo_write_requests_manager.h"
#include "net/endpoints.h"
#include "screens/checklists/editor/ih_popup_row_handler.h"
#include "support/checklist_journey/checklist_journey.h"

namespace {

using Writes = Maximo_Write_Requests_Manager;

enum class Below { job_list, conflicts, row_jobs };
enum class Done { discarded, corrected };

struct Case {
    Below below;
    Done done;
};

const QString corrected = "Corregido desde el aviso";

struct Below_A_Notice : Checklist_Journey, testing::WithParamInterface<Case> {
    Below below() const { return GetParam().below; }
    Done done() const { return GetParam().done; }

    /// The refused write's description, as the screen lists it before she acts.
    QString refused_text() const {
        return below() == Below::row_jobs ? "Grieta en la carcasa" : "Escobillas cambiadas";
    }

    /// A change of A-07's brushes, or a new job of the oil-leak row, that Maximo refuses while the screen is open.
    void open_and_refuse() {
        open_checklist(Demo::annual);
        Shared::User_CodigoRol = "1";
        switch (below()) {
        case Below::job_list:
            tap("btn_More");
            tap("btn_Pending_Jobs");
            wait_for_scene(App_Config::Pending_Jobs_List);
            return refuse_a_change();
        case Below::conflicts:
            Shared::conflict_Page = Shared::Conflict_Page::Pending;
            open(App_Config::Pending_Conflict_List);
            wait_for_scene(App_Config::Pending_Conflict_List);
            return refuse_a_change();
        case Below::row_jobs: {
            IH_PopUp_Row_Handler::Create_Row(DAO_CLD_Answer_Row::Select_Row_By_Uid(Demo::oil_leaks).value());
            tap("btn_NoOk");
            wait_for("btn_Show_Pending_Jobs");
            // Queued for the row while offline, it is listed with the row's jobs, and then refused.
            device.set_online(false);
            backend.set_fault(Server_Config::PENDING_JOBS_CREATE,
                              Fault::refuse("500", "BMXAA0024E - Falta el activo").times(1));
            DO_Pending job;
            job.Siteid = Shared::CLD_Answer_Header->Siteid;
            job.Location = Shared::CLD_Answer_Header->Location;
            job.Description = refused_text();
            job.Reportedpriority = "2";
            job.Duration = "1";
            job.Reqmat = "2";
            const Pending_Write_Data write = Writes::Create_Pending_Request(new_write_key().toLower(), job, {});
            // As the row's acceptance leaves it: linked to the row until Maximo gives it a ticket.
            DO_Row_Pending_Job_Temporal link;
            link.row_Pending_Jobs_Temporal_Uid = new_write_key();
            link.pending_Write_Data_PK = write.PK;
            link.row_Uid = Demo::oil_leaks;
            link.relation_Origin = "CLD";
            link.pending_Job_Status = "CREATING";
            links_db().Insert(link);
            IH_PopUp_Row_Handler::Instance()->Update_Pending_Job_Counter();
            tap("btn_Show_Pending_Jobs");
            wait_for_text(refused_text());
            device.set_online(true);
            advance(1min);
            wait_until([] { return DAO_Write_Saved_Data::Get_Pending_Conflicts().size() == 1; }, "the refusal");
            wait_for("btn_Resolve_Later");
            return;
        }
        }
    }

    void refuse_a_change() {
        backend.set_fault(Server_Config::PENDING_JOBS_MODIFY,
                          Fault::refuse("500", "BMXAA4129E - El estado no es válido").times(1));
        DO_Pending job = DAO_Pending::Get_Pending_By_Ticketid("1006").value();
        job.Description = refused_text();
        std::vector<Material_Write> materials;
        for (const DO_Pending_Materials& line : DAO_Pending_Materials::Get_Local_Pending_Materials(job.Ticketid))
            materials.push_back(Material_Write::from(line));
        Writes::Modify_Pending_Request(new_write_key(), job, materials, "n");
        wait_until([] { return DAO_Write_Saved_Data::Get_Pending_Conflicts().size() == 1; }, "the refusal");
        wait_for("btn_Resolve_Later");
    }

    void act_from_the_notice() {
        if (done() == Done::discarded) {
            tap("btn_Delete_Conflict");
            tap("accept_Button");
        } else {
            device.set_online(false); // the correction stays queued, and Maximo says nothing of it
            tap("btn_Resolve_Now");
            enter("IF_Description", corrected);
            tap("btn_Add_Pending");
        }
        draw();
        ASSERT_EQ(pop_up_count(), below() == Below::row_jobs ? 2 : 0); // the row, and its jobs over it
        ASSERT_TRUE(DAO_Write_Saved_Data::Get_Pending_Conflicts().empty());
    }

    QString what() const {
        const char* scene = below() == Below::job_list    ? "job-list"
                            : below() == Below::conflicts ? "conflicts"
                                                          : "row-jobs";
        return QString(scene) + (done() == Done::discarded ? "-after-discard" : "-after-correction");
    }
};

TEST_P(Below_A_Notice, the_screen_below_shows_what_she_did_from_the_notice) {
    open_and_refuse();
    draw();
    if (below() != Below::row_jobs)
        EXPECT_TRUE(page().shows_text(refused_text()));
    act_from_the_notice();
    const Screen_Area shown = below() == Below::row_jobs ? dialog() : page();
    EXPECT_FALSE(shown.shows_text(refused_text())) << shown.texts().join(" | ").toStdString();
    switch (below()) {
    case Below::job_list:
        EXPECT_FALSE(page().shows("pnl_Conflict"));
        if (done() == Done::discarded) {
            EXPECT_TRUE(page().shows_text("Escobillas de fase cerca del límite de desgaste"));
            EXPECT_FALSE(page().shows("pnl_Not_Saved"));
        } else {
            EXPECT_TRUE(page().shows_text(corrected));
            EXPECT_TRUE(page().shows("pnl_Not_Saved"));
        }
        break;
    case Below::conflicts:
        EXPECT_EQ(read("btn_Pending_Conflicts"), word("txt_Job_Conflicts"));
        EXPECT_FALSE(page().shows("txt_conflict"));
        break;
    case Below::row_jobs: EXPECT_EQ(dialog().shows_text(corrected), done() == Done::corrected); break;
    }
    picture(what());
}

INSTANTIATE_TEST_SUITE_P(, Below_A_Notice,
                         testing::Values(Case{Below::job_list, Done::discarded}, Case{Below::job_list, Done::corrected},
                                         Case{Below::conflicts, Done::discarded},
                                         Case{Below::conflicts, Done::corrected},
                                         Case{Below::row_jobs, Done::discarded},
                                         Case{Below::row_jobs, Done::corrected}),
                         [](const auto& info) {
                             const Case& c = info.param;
                             return std::string(c.below == Below::job_list    ? "job_list"
                                                : c.below == Below::conflicts ? "conflicts"
                                                                              : "row_jobs") +
                                    (c.done == Done::discarded ? "_discarded" : "_corrected");
                         });

} // namespace
