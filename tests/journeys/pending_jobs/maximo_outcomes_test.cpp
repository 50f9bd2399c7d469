// Whatever lies below the notice of what Maximo did with a write shows it at once: the job that it took, with its
// ticket, and the write that it gave up for its closed work order, gone.
#include "core/app_config.h"
#include "core/shared.h"
#include "core/words.h"
#include "journeys/pending_jobs/queued_jobs.h"
#include "modules/checklists/open_checklist.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/row_owner.h"
#include "net/endpoints.h"
#include "screens/checklists/editor/ih_popup_row_handler.h"

namespace {

/// The jobs of a checklist's row or of an operation's step, or the editor of a queued write.
enum class Screen { row_jobs, step_jobs, editor };
/// The write: a job new to Maximo, or a change of a job that it has.
enum class Write { creation, change };
enum class Outcome { taken, dropped };

struct Case {
    Screen screen;
    Write write;
    Outcome outcome;
};

const QString brushes = "Escobillas de fase cerca del límite de desgaste";
const QString crack = "Grieta en la carcasa";
const QString changed = "Escobillas cambiadas";

struct Maximo_Outcomes : Queued_Jobs, testing::WithParamInterface<Case> {
    Screen screen() const { return GetParam().screen; }
    bool creation() const { return GetParam().write == Write::creation; }
    bool dropped() const { return GetParam().outcome == Outcome::dropped; }
    bool in_a_pop_up() const { return screen() != Screen::editor; }
    QString written() const { return creation() ? crack : changed; }

    int writes_stored() { return write_db().Table<Pending_Write_Data>().Count(); }

    /// Queued without a signal once she is signed in, and shown as it waits.
    void open_on_a_queued_write() {
        Shared::User_CodigoRol = "1";
        switch (screen()) {
        case Screen::editor:
            open_checklist(Demo::annual);
            if (creation())
                queue_a_creation(turbine_of_checklist(), crack);
            else
                queue_a_change();
            tap("btn_More");
            tap("btn_Pending_Jobs");
            wait_for_scene(App_Config::Pending_Jobs_List);
            draw();
            page().with_text(written()).tap("txt_description");
            wait_for_scene(App_Config::Pending_Job_OT);
            draw();
            ASSERT_TRUE(page().shows("pnl_Advice")) << "her change waits";
            return;
        case Screen::row_jobs:
            open_checklist(Demo::annual);
            IH_PopUp_Row_Handler::Create_Row(DAO_CLD_Answer_Row::Select_Row_By_Uid(Demo::oil_leaks).value());
            tap("btn_NoOk");
            wait_for("btn_Show_Pending_Jobs");
            return show_linked(Demo::oil_leaks, Shared::PJ_Types::CLD, turbine_of_checklist());
        case Screen::step_jobs: {
            reach_home();
            const QString turbine = open_steps();
            return show_linked(open_row_uid(Shared::PJ_Types::OC), Shared::PJ_Types::OC, turbine);
        }
        }
    }

    void queue_a_change() {
        device.set_online(false);
        Queued_Jobs::queue_a_change(changed);
    }

    /// A new job of the row or step, linked to it as its acceptance leaves it until Maximo gives it a ticket, listed
    /// with its jobs.
    void show_linked(const QString& row_uid, Shared::PJ_Types origin, const QString& machine_code) {
        link_and_show(row_uid, origin, queue_a_creation(machine_code, crack));
        wait_for_text(crack);
        EXPECT_THAT(dialog().read_all("txt_TicketID"), testing::Each(QString())) << "no ticket before Maximo's";
    }

    /// The signal comes back, and Maximo takes the write or gives it up for its closed work order, which she is told
    /// of and accepts.
    void maximo_answers() {
        const int pop_ups = pop_up_count();
        if (dropped())
            backend.set_fault(creation() ? Server_Config::PENDING_JOBS_CREATE : Server_Config::PENDING_JOBS_MODIFY,
                              Fault::refuse("500", "La OT " + step_work_order + " está cerrada").times(1));
        device.set_online(true);
        advance(1min);
        wait_until([this] { return writes_stored() == 0; }, "Maximo's answer");
        if (dropped()) {
            wait_until([&] { return pop_up_count() > pop_ups; }, "the warning");
            tap("accept_Button");
        }
        draw();
    }

    /// The ticket that Maximo gave the new job.
    static QString ticket_of_new_job() {
        const auto jobs = read_db().Table<DO_Pending>().Where("Description = ?", crack).ToList();
        return jobs.empty() ? QString() : jobs.front().Ticketid;
    }

    QString what() const {
        const char* shown = screen() == Screen::row_jobs    ? "row-jobs"
                            : screen() == Screen::step_jobs ? "step-jobs"
                                                            : "editor";
        const char* write = in_a_pop_up() ? "" : creation() ? "-of-a-new-job" : "-of-a-change";
        return QString(shown) + write + (dropped() ? "-after-its-work-order-closed" : "-after-maximo-took-it");
    }
};

TEST_P(Maximo_Outcomes, the_screen_shows_what_maximo_did_with_the_write) {
    open_on_a_queued_write();
    maximo_answers();
    switch (screen()) {
    case Screen::row_jobs:
    case Screen::step_jobs:
        if (dropped()) {
            EXPECT_FALSE(dialog().shows_text(crack)) << "the new job is no more";
        } else {
            const QString ticket = ticket_of_new_job();
            ASSERT_FALSE(ticket.isEmpty());
            EXPECT_EQ(dialog().read_all("txt_TicketID"), QStringList{ticket});
            EXPECT_TRUE(dialog().shows_text(crack));
        }
        break;
    case Screen::editor:
        if (creation()) { // a new job given up is no more: she is back among the jobs, where it is not listed
            EXPECT_EQ(scene(), App_Config::Pending_Jobs_List);
            EXPECT_FALSE(page().shows_text(crack));
            break;
        }
        // The job as Maximo has it, with nothing of hers waiting.
        EXPECT_EQ(read("IF_Description"), brushes);
        EXPECT_FALSE(page().shows("pnl_Advice"));
        break;
    }
    picture(what());
}

/// The outcomes of Maximo's that these screens did not follow; the rest are followed where the notice's are.
const Case cases[] = {
    {Screen::row_jobs, Write::creation, Outcome::taken},  {Screen::row_jobs, Write::creation, Outcome::dropped},
    {Screen::step_jobs, Write::creation, Outcome::taken}, {Screen::step_jobs, Write::creation, Outcome::dropped},
    {Screen::editor, Write::creation, Outcome::dropped},  {Screen::editor, Write::change, Outcome::dropped},
};

INSTANTIATE_TEST_SUITE_P(, Maximo_Outcomes, testing::ValuesIn(cases), [](const auto& info) {
    const Case& c = info.param;
    return std::string(c.screen == Screen::row_jobs    ? "row_jobs"
                       : c.screen == Screen::step_jobs ? "step_jobs"
                                                       : "editor") +
           (c.write == Write::creation ? "_creation" : "_change") +
           (c.outcome == Outcome::taken ? "_taken" : "_dropped");
});

} // namespace
