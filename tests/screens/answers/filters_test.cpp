/*
 * Plays a user who filters the annual checklist by zone, status and group, and checks which codes
 * stay listed, what the counters say and when the filters end. A folded title lists only its own
 * code, so a test unfolds a title before it looks at the questions below.
 */
#include "answering.h"
#include "core/app_config.h"
#include "core/words.h"

using namespace Demo;

namespace {

struct Filtering : Answering {
    // Options ticked by an earlier call stay ticked, so a second call adds to the choice.
    void tick(const QString& filter, const QStringList& options) {
        tap(filter);
        for (const QString& option : options)
            tap_text(option);
        tap("btn_Accept");
    }
};

} // namespace

TEST_F(Filtering, filters_combine_and_the_counters_follow_them) {
    toggle_title("2");
    tap_quick(oil_leaks);
    tap_quick(air_filter);

    tick("Filter_Zonas", {"GÓNDOLA"});
    EXPECT_EQ(read("Filter_Zonas"), "Góndola");
    picture("zone");
    // With two zones chosen the button shows the word for several instead of a name.
    tick("Filter_Zonas", {"BUJE"});
    EXPECT_EQ(read("Filter_Zonas"), word("txt_Multiseleccion"));
    EXPECT_TRUE(listed().startsWith("2 ") && listed().endsWith(" 3 4"));

    tap("Filter_Answer");
    tap_text("OK");
    picture("statuses");
    tap("btn_Accept");
    EXPECT_EQ(listed(), "2 2.1 2.1.1 2.1.3");
    // The counters count only what passes the filters: the 6 unanswered questions are missing here
    // and return once everything is cleared.
    EXPECT_EQ(counters("2"), "2 0 0 0 0 0");
    picture("two-filters");

    tap("Filter_Conjunto");
    EXPECT_EQ(read_all("txt_Porcentaje"), QStringList({"0 %", "25 %", "0 %", "0 %"}));
    picture("groups");
    type("if_Filtro", "gener");
    EXPECT_EQ(read_all("txt_Item"), QStringList{"Generador"});
    tap_text("Generador");
    tap("btn_Accept");
    EXPECT_TRUE(shows_text(word("txt_No_Questions_Match")));

    tap("Btn_Borrar_Todo");
    EXPECT_FALSE(is_on("Filter_Zonas"));
    EXPECT_EQ(counters("2"), "2 0 0 0 0 6");
}

TEST_F(Filtering, information_shows_only_under_no_status_or_all_seven) {
    toggle_title("4");
    // Six of the seven statuses leave out 4.1, which is information and has no status of its own;
    // adding the seventh brings it back.
    tick("Filter_Answer", {"Sin responder", "Sin validar", "OK", "Corregido", "Pendiente", "NO OK"});
    EXPECT_EQ(listed(), "1 2 3 4 4.2 4.3");
    tick("Filter_Answer", {"N/A"});
    EXPECT_EQ(listed(), "1 2 3 4 4.1 4.2 4.3");

    tap("Filter_Answer");
    tap("btn_Delete_Filter");
    EXPECT_FALSE(page().is_on("Filter_Answer"));
}

TEST_F(Filtering, a_row_leaves_the_status_filter_once_the_editor_has_answered_it) {
    toggle_title("3");
    tick("Filter_Answer", {"Sin responder"});
    tap_quick(slip_rings);
    // A quick answer does not filter the list again, so the answered row is still there. After the
    // editor both answered rows are gone, 3.1.2 and 3.2.1.
    EXPECT_EQ(listed(), "1 2 3 3.1 3.1.1 3.1.2 3.2 3.2.1 3.2.2 4");
    answer_in_editor(bearing_noise, "btn_NA");
    EXPECT_EQ(listed(), "1 2 3 3.1 3.1.1 3.2 3.2.2 4");
}

TEST_F(Filtering, filters_survive_a_jump_to_the_documents_and_end_with_the_checklist) {
    toggle_title("2");
    tap_quick(air_filter);
    tick("Filter_Zonas", {"GÓNDOLA"});
    tick("Filter_Answer", {"OK"});

    tap("btn_Documents");
    wait_for_scene(App_Config::KEL_Documentos);
    tap("btn_Back");
    wait_for_scene(App_Config::CLD_Campos);
    // The titles are folded again on return, while the filters are kept.
    toggle_title("2");
    EXPECT_EQ(listed(), "2 2.1 2.1.3");
    EXPECT_EQ(read("Filter_Zonas"), "Góndola");
    picture("back-from-documents");

    tap("btn_Cerrar_Checklist");
    wait_for_scene(App_Config::CLD_Menu);
    open_checklist(annual);
    EXPECT_EQ(listed(), "1 2 3 4");
    EXPECT_FALSE(is_on("Filter_Zonas") || is_on("Filter_Answer"));
}

TEST_F(Filtering, filters_end_too_when_the_user_goes_home_from_the_documents) {
    tick("Filter_Zonas", {"GÓNDOLA"});
    tap("btn_Documents");
    wait_for_scene(App_Config::KEL_Documentos);
    // This way home does not pass through the checklist's own close button, yet the filters must
    // end all the same.
    tap("btn_Return");
    wait_for_scene(App_Config::BV_Home);

    open_checklist(annual);
    EXPECT_EQ(listed(), "1 2 3 4");
    EXPECT_FALSE(is_on("Filter_Zonas"));
}
