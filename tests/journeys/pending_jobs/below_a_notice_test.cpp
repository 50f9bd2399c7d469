// Whatever lies below the notice of a refused write shows what she did from the notice, at once.
#include "core/app_config.h"
#include "core/shared.h"
#include "core/words.h"
#include "journeys/pending_jobs/queued_jobs.h"
#include "modules/checklists/open_checklist.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/pending_jobs/queries/dao_write_saved_data.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/row_owner.h"
#include "net/endpoints.h"
#include "screens/checklists/editor/ih_popup_row_handler.h"

namespace {

enum class Below { job_list, conflicts, row_jobs, step_jobs, editor };
/// What Maximo refuses: a change of a job that it has, or a job new to it, which has no ticket yet.
enum class Refused { change, creation };
enum class Done { discarded, corrected };

struct Case {
    Below below;
    Refused refused;
    Done done;
};

const QString corrected = "Corregido desde el aviso";
const QString brushes = "Escobillas de fase cerca del límite de desgaste";

struct Below_A_Notice : Queued_Jobs, testing::WithParamInterface<Case> {
    Below below() const { return GetParam().below; }
    bool creation() const { return GetParam().refused == Refused::creation; }
    Done done() const { return GetParam().done; }
    /// The jobs of a checklist's row or of an operation's step, over the row's editor or the steps.
    bool in_a_pop_up() const { return below() == Below::row_jobs || below() == Below::step_jobs; }

    /// The refused write's description, as the screen lists it before she acts.
    QString refused_text() const { return creation() ? "Grieta en la carcasa" : "Escobillas cambiadas"; }

    /// A change of A-07's brushes, or a new job of A-07, of the oil-leak row or of a step, that Maximo refuses while
    /// the screen is open.
    void open_and_refuse() {
        Shared::User_CodigoRol = "1";
        switch (below()) {
        case Below::job_list:
        case Below::editor:
            open_checklist(Demo::annual);
            // Queued without a signal, a new job is listed among the writes, and opens as one.
            if (creation())
                queue_a_creation(turbine_of_checklist());
            tap("btn_More");
            tap("btn_Pending_Jobs");
            wait_for_scene(App_Config::Pending_Jobs_List);
            draw();
            if (below() == Below::editor) {
                page().with_text(creation() ? refused_text() : brushes).tap("txt_description");
                wait_for_scene(App_Config::Pending_Job_OT);
                draw();
            }
            return creation() ? refuse_the_queued_creation() : refuse_a_change();
        case Below::conflicts:
            open_checklist(Demo::annual);
            if (creation())
                queue_a_creation(turbine_of_checklist());
            Shared::conflict_Page = Shared::Conflict_Page::Pending;
            open(App_Config::Pending_Conflict_List);
            wait_for_scene(App_Config::Pending_Conflict_List);
            return creation() ? refuse_the_queued_creation() : refuse_a_change();
        case Below::row_jobs: {
            open_checklist(Demo::annual);
            IH_PopUp_Row_Handler::Create_Row(DAO_CLD_Answer_Row::Select_Row_By_Uid(Demo::oil_leaks).value());
            tap("btn_NoOk");
            wait_for("btn_Show_Pending_Jobs");
            return refuse_a_creation(Demo::oil_leaks, Shared::PJ_Types::CLD, turbine_of_checklist());
        }
        case Below::step_jobs: {
            reach_home();
            const QString code = open_steps();
            return refuse_a_creation(open_row_uid(Shared::PJ_Types::OC), Shared::PJ_Types::OC, code);
        }
        }
    }

    /// A new job of the turbine, queued while offline; Maximo is to refuse it.
    Pending_Write_Data queue_a_creation(const QString& machine_code) {
        backend.set_fault(Server_Config::PENDING_JOBS_CREATE,
                          Fault::refuse("500", "BMXAA0024E - Falta el activo").times(1));
        return Queued_Jobs::queue_a_creation(machine_code, refused_text());
    }

    /// The signal comes back, and Maximo refuses the new job queued.
    void refuse_the_queued_creation() {
        device.set_online(true);
        advance(1min);
        wait_until([] { return DAO_Write_Saved_Data::Get_Pending_Conflicts().size() == 1; }, "the refusal");
        wait_for("btn_Resolve_Later");
    }

    /// Queued for the row or step while offline, as its acceptance leaves it, it is listed with its jobs; then Maximo
    /// refuses it.
    void refuse_a_creation(const QString& row_uid, Shared::PJ_Types origin, const QString& machine_code) {
        link_and_show(row_uid, origin, queue_a_creation(machine_code));
        wait_for_text(refused_text());
        refuse_the_queued_creation();
    }

    void refuse_a_change() {
        backend.set_fault(Server_Config::PENDING_JOBS_MODIFY,
                          Fault::refuse("500", "BMXAA4129E - El estado no es válido").times(1));
        queue_a_change(refused_text());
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
        // The row's editor with its jobs over it; the step's jobs alone.
        ASSERT_EQ(pop_up_count(), below() == Below::row_jobs ? 2 : below() == Below::step_jobs ? 1 : 0);
        ASSERT_TRUE(DAO_Write_Saved_Data::Get_Pending_Conflicts().empty());
    }

    QString what() const {
        const char* scene = below() == Below::job_list    ? "job-list"
                            : below() == Below::conflicts ? "conflicts"
                            : below() == Below::row_jobs  ? "row-jobs"
                            : below() == Below::step_jobs ? "step-jobs"
                                                          : "editor";
        const char* refused = creation() && !in_a_pop_up() ? "-of-a-new-job" : "";
        return QString(scene) + refused + (done() == Done::discarded ? "-after-discard" : "-after-correction");
    }
};

TEST_P(Below_A_Notice, the_screen_below_shows_what_she_did_from_the_notice) {
    open_and_refuse();
    draw();
    if (!in_a_pop_up())
        EXPECT_TRUE(page().shows_text(refused_text()));
    act_from_the_notice();
    const Screen_Area shown = in_a_pop_up() ? dialog() : page();
    EXPECT_FALSE(shown.shows_text(refused_text())) << shown.texts().join(" | ").toStdString();
    switch (below()) {
    case Below::job_list:
        EXPECT_FALSE(page().shows("pnl_Conflict"));
        if (done() == Done::discarded) {
            EXPECT_TRUE(page().shows_text(brushes));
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
    case Below::row_jobs:
    case Below::step_jobs: EXPECT_EQ(dialog().shows_text(corrected), done() == Done::corrected); break;
    case Below::editor:
        // A new job given up is no more: she is back among the jobs, where it is not listed.
        if (creation() && done() == Done::discarded) {
            EXPECT_EQ(scene(), App_Config::Pending_Jobs_List);
            EXPECT_TRUE(page().shows_text(brushes));
            break;
        }
        // The job it shows, as Maximo has it or as it is queued again; a refusal no longer.
        EXPECT_EQ(read("IF_Description"), done() == Done::discarded ? brushes : corrected);
        EXPECT_FALSE(page().shows("pnl_Conflict_Advice"));
        EXPECT_EQ(page().shows("pnl_Advice"), done() == Done::corrected);
        break;
    }
    picture(what());
}

/// Each screen below, for each refusal that it may show: the pop-ups of a row or a step hold only new jobs.
std::vector<Case> cases() {
    std::vector<Case> all;
    for (const Below below : {Below::job_list, Below::conflicts, Below::row_jobs, Below::step_jobs, Below::editor})
        for (const Refused refused : {Refused::change, Refused::creation})
            for (const Done done : {Done::discarded, Done::corrected})
                if (refused == Refused::creation || (below != Below::row_jobs && below != Below::step_jobs))
                    all.push_back({below, refused, done});
    return all;
}

INSTANTIATE_TEST_SUITE_P(, Below_A_Notice, testing::ValuesIn(cases()), [](const auto& info) {
    const Case& c = info.param;
    return std::string(c.below == Below::job_list    ? "job_list"
                       : c.below == Below::conflicts ? "conflicts"
                       : c.below == Below::row_jobs  ? "row_jobs"
                       : c.below == Below::step_jobs ? "step_jobs"
                                                     : "editor") +
           (c.refused == Refused::creation ? "_creation" : "_change") +
           (c.done == Done::discarded ? "_discarded" : "_corrected");
});

} // namespace
