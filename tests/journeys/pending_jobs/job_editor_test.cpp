#include "core/app_config.h"
#include "core/shared.h"
#include "core/words.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/rows/write_rows.h"
#include "screens/pending_jobs/editor/status_words.h"
#include "support/checklist_journey/checklist_journey.h"
#include "ui/scenes/navigation.h"

namespace {

using App_Config::Pending_Job_OT;
using App_Config::Pending_Jobs_List;

const QString leak = "Fuga de aceite en el latiguillo de retorno";

struct Job_Editor : Checklist_Journey {
    /// The editor of A-07's oil leak, opened from the job list of its checklist.
    void open_leak(const QString& role, const QString& language = App_Config::Language_es_ES) {
        open_checklist(Demo::annual);
        // The sign-in has set the user's own.
        Shared::User_CodigoRol = role;
        LocalizationManager::SetLang(language);
        tap("btn_More");
        tap("btn_Pending_Jobs");
        wait_for_scene(Pending_Jobs_List);
        draw();
        page().with_text(leak).tap("txt_description");
        wait_for_scene(Pending_Job_OT);
        draw();
    }

    std::vector<Pending_Write_Data> writes() { return write_db().Table<Pending_Write_Data>().ToList(); }
};

class Job_Editor_In : public Job_Editor, public testing::WithParamInterface<QString> {};

TEST_P(Job_Editor_In, a_supervisor_cancels_a_job_after_confirming_the_change_with_a_memo) {
    const QString language = GetParam() == App_Config::Language_es_ES ? "es" : "en";
    open_leak("1", GetParam());
    device.set_online(false); // the change stays queued, to be read
    EXPECT_TRUE(read("txt_Add_Pending_Title").endsWith(leak));
    EXPECT_EQ(read("IF_Description"), leak);
    picture("editor-stored-" + language);

    page().choose("dd_Reportedpriority", language == "es" ? "1-Alta" : "1-High");
    tap("btn_Add_Material");
    tap("btn_Master");
    with_text(language == "es" ? "Bridas de nailon" : "Nylon cable ties").tap("tgl_Check");
    tap("btn_Save");
    draw();
    EXPECT_TRUE(page().shows_text(language == "es" ? "Bridas de nailon" : "Nylon cable ties"));

    tap("btn_Avanzar_Status");
    page().choose("dd_Status_Now", status_text("CANCEL"));
    tap("btn_Aceptar_Status");
    EXPECT_EQ(read("IF_Status"), status_text("CANCEL"));

    // Whatever else has changed, a job without a description is not saved.
    enter("IF_Description", "");
    tap("btn_Add_Pending");
    EXPECT_EQ(read("txt_Feedback_User"), word("txt_Missing_Description"));
    picture("editor-missing-description-" + language);
    EXPECT_TRUE(writes().empty());

    enter("IF_Description", "Fuga de aceite: duplicada");
    tap("btn_Add_Pending");
    EXPECT_EQ(read("txt_Informacion_Warning"), word("txt_Warning_Status_Changed"));
    tap("btn_Aceptar");
    draw();
    EXPECT_EQ(read("txt_Informacion_Warning"), word("txt_Warning_Remove_Pending"));
    tap("btn_Aceptar");
    draw();
    EXPECT_TRUE(page().shows("txt_Memo_Error"));
    EXPECT_TRUE(writes().empty());
    picture("editor-memo-needed-" + language);
    type("IF_Memo", "Duplicada de la 4711");
    tap("btn_Aceptar");
    wait_for_scene(Pending_Jobs_List);

    const auto stored = writes();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].mode, Server_Config::Write_Mode::Modify);
    EXPECT_EQ(stored[0].Status, "CANCEL");
    EXPECT_TRUE(stored[0].changes_status());
    EXPECT_EQ(stored[0].Memo, "Duplicada de la 4711");
    EXPECT_EQ(stored[0].Reportedpriority, "1");
    EXPECT_EQ(stored[0].Description, "Fuga de aceite: duplicada");
    const auto lines = stored[0].materials();
    const auto added = std::ranges::find_if(lines, [](const Material_Write& line) { return line.itemqty == "1"; });
    EXPECT_NE(added, lines.end());
}

INSTANTIATE_TEST_SUITE_P(, Job_Editor_In, testing::Values(App_Config::Language_es_ES, App_Config::Language_en_US));

} // namespace
