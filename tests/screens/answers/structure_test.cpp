/*
 * Checks that the answers screen copes with unusual checklists and with arriving from or leaving
 * for pending jobs. The first tests store odd groups and rows straight into the database and
 * reload the scene so that the list is built from them. The last two set shared state or fill the
 * side list by hand, then follow what the screen does with it.
 */
#include "answering.h"
#include "core/app_config.h"
#include "core/shared.h"
#include "core/words.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/queries/tables.h"
#include "modules/checklists/rows/colours.h"
#include "modules/pending_jobs/row_owner.h"
#include "modules/pending_jobs/views/vdo_pending.h"
#include "screens/checklists/answers/cells/slch_cld_answer_row_machine_jobs.h"
#include "screens/checklists/answers/list/gh_filter_campos.h"
#include "support/checklists/sample_checklist.h"
#include "support/journey/capture.h"
#include "ui/scenes/navigation.h"

using namespace Demo;

TEST_F(Answering, a_checklist_with_pieces_missing_still_opens_and_is_answered) {
    // A and B name each other and C names a group that does not exist, so none of them leads up to
    // a title of the checklist. Building the tree must neither loop nor fail.
    checklist_db().InsertOrReplaceAll(Answer_Groups{Sample::group("A", "B", annual.uid),
                                                    Sample::group("B", "A", annual.uid),
                                                    Sample::group("C", "gone", annual.uid)});
    Answer_Rows rows;
    for (const char* group : {"A", "C", "gone"})
        rows.emplace_back(Sample::question(QString("in ") + group, annual.uid)).Answer_group_uid = group;
    // This dependant names a parent that does not exist but sits in a real group, so it can still
    // be shown.
    rows.emplace_back(Sample::dependant("orphan", "gone", annual.uid)).Answer_group_uid = annual.group("4");
    // The reference points into rows, so its fields are set before the next row is added.
    DO_CLD_Answer_Row& by_table = rows.emplace_back(Sample::dependant("orphan-t", "gone", annual.uid));
    by_table.Answer_group_uid = annual.group("4");
    by_table.Question_row_screen_type_uid = Shared::Question_Row_Screen_Simple_D_Tabla_Uid;
    by_table.Dependency_model_uid = "no such table";
    // The pump question loses its green category, and a matching scan must still give OK green at
    // the end.
    rows.emplace_back(stored_row(pump_serial)).Category_green_1 = "[]";
    DAO_CLD_Answer_Row::store(rows);
    Navigation::Reload_Scene();
    draw();

    toggle_title("4");
    // Rows in the groups without a way up stay out of the list, while both orphans appear under 4
    // and can be answered.
    EXPECT_EQ(listed(), "1 2 3 4 orphan orphan-t 4.1 4.2 4.3");
    device.set_online(false); // the server has never heard of these rows
    for (const QString orphan : {"orphan", "orphan-t"}) {
        question(orphan).tap("btn_Respuesta");
        inside("first").tap("btn_NA");
        tap("btn_Aceptar");
        EXPECT_EQ(stored(orphan), word("txt_NA") + " white");
    }
    tap("Filter_Zonas");
    EXPECT_EQ(read_all("txt_Item"), QStringList({"BUJE", "GÓNDOLA", "TORRE"}));
    tap("btn_Accept");

    toggle_title("2");
    tap_quick(pump_serial);
    scan_qr(*this, pump_code);
    EXPECT_EQ(stored(pump_serial), "OK green");
}

TEST_F(Answering, a_double_parent_opens_its_dependants_by_its_first_answer) {
    // The two answers differ on purpose. The red first one opens 2.2.2, while the counts take the
    // yellow second one, which shows in the fourth place.
    DO_CLD_Answer_Row parent = stored_row(brake_disc);
    parent.Question_row_screen_type_uid = Shared::Question_Row_Screen_Doble_Uid;
    parent.Answer_value_1 = "Surcos";
    parent.Answer_category_1 = Colour::red;
    parent.Answer_value_2 = "Rectificado";
    parent.Answer_category_2 = Colour::yellow;
    DAO_CLD_Answer_Row::store(parent);
    Navigation::Reload_Scene();
    draw();

    toggle_title("2");
    EXPECT_TRUE(listed().contains("2.2.2"));
    EXPECT_EQ(counters("2"), "0 0 0 1 0 8");
}

TEST_F(Answering, coming_back_from_a_pending_job_keeps_the_folds_and_reopens_the_editor) {
    toggle_title("3");
    const QString unfolded = listed();
    // Sets by hand the row and flags that mark a return from a pending job. They must be in place
    // before the reload, which otherwise would start with every title folded.
    Shared::PJ_Row = std::make_shared<DO_CLD_Answer_Row>(stored_row(bearing_noise));
    Shared::From_Pending_Jobs = Navigation::from_Pending_Jobs = true;
    Navigation::Reload_Scene();
    draw();

    EXPECT_EQ(listed(), unfolded);
    EXPECT_EQ(dialog().read("txt_Mprev_Code"), "3.2.1");
}

TEST_F(Checklist_Journey, a_listed_job_of_the_turbine_opens_in_the_job_editor) {
    add_scene(App_Config::Pending_Job_OT);
    open_checklist(oil);
    auto job = std::make_shared<DO_Pending>();
    job->Ticketid = "1042";
    // Puts the job into the list directly; the cell type is added first so that the list can draw
    // the row it is given next.
    SLH2& list = GH_Filter_Campos::Instance()->pnl_Scroll;
    list.add_cell<SLCH_CLD_Answer_Row_Machine_Jobs>(SLCH_CLD_Answer_Row_Machine_Jobs::qml);
    list.Add(std::vector{job});

    tap("btn_asociar");
    wait_for_scene(App_Config::Pending_Job_OT);
    // The job's Ticketid arrives as the job_id of the shared current job, which is how the editor
    // scene knows what to open.
    EXPECT_EQ(Shared::Current_VDO_Pending.job_id, "1042");
    EXPECT_TRUE(Shared::From_Pending_Jobs);
}
