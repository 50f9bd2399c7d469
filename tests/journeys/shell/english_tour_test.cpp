/*
 * Walks through the main screens with English switched on, checks a handful of sentences and hands
 * each screen to picture(), then tests the two word finders on plain lists. The fixture reaches
 * home first, changes the language and gives Spanish back at the end. The long test keeps one
 * session going, so its parts set out from go_home() and close their pop-ups before moving on.
 */
#include "core/app_config.h"
#include "core/words.h"
#include "screens/checklists/editor/ih_popup_row_handler.h"
#include "support/checklist_journey/checklist_journey.h"
#include "support/demo_checklists/demo_checklists.h"
#include "support/journey/spanish_words.h"
#include "ui/scenes/navigation.h"

namespace {

/// A technician who reads English goes through the screens of her day, which must read as well as in Spanish.
struct English_Tour : Checklist_Journey {
    English_Tour() {
        reach_home();
        // Home has already been drawn by now, so the test opens it again before it reads a text
        // there.
        LocalizationManager::SetLang("en_US");
    }
    // The language is set through a static call and would outlive the fixture, leaving English to
    // later tests that read Spanish.
    ~English_Tour() override { LocalizationManager::SetLang("es_ES"); }

    void go_home() {
        Navigation::To_Next_Scene(App_Config::BV_Home);
        wait_for_scene(App_Config::BV_Home);
    }
};

TEST_F(English_Tour, every_screen_of_the_day_reads_in_english) {
    go_home();
    EXPECT_TRUE(shows_text("Settings"));
    EXPECT_EQ(read("txt_Download_Alert"), "Documents and pictures to download");
    picture("english");

    tap("img_Cloud_Warning");
    picture("english-download-menu");
    tap("btn_Sending");
    picture("english-outbox");
    tap("btn_Download_Menu");
    tap("btn_Documentos");
    EXPECT_FALSE(is_enabled("btn_Descargar_Seleccion"));
    picture("english-downloads");
    tap("btn_Volver");
    tap("btn_Checklist");
    const QStringList states = read_all("txt_Estado_Fichero");
    EXPECT_FALSE(states.isEmpty());
    // filter() keeps the states that match, so equality means that each one does: "3/12
    // downloaded" passes, a Spanish state does not. An empty list would pass too, hence the check
    // before.
    EXPECT_EQ(states.filter(QRegularExpression(R"(^\d+/\d+ downloaded$|^Nothing to download$)")), states);
    picture("english-checklist-downloads");
    close_pop_ups();

    open_checklist(Demo::annual);
    wait_for_scene(App_Config::CLD_Campos);
    picture("english");
    // Opened directly on a stored row with both flags set, so the two warnings do not depend on
    // what the demo checklist asks for.
    IH_PopUp_Row_Handler::Create_Row(stored_row(Demo::earthing), {.mandatory_Photo = true, .mandatory_Comment = true});
    draw();
    EXPECT_EQ(read("txt_Comment_Needed"), "This answer needs a comment.");
    EXPECT_EQ(read("txt_Photo_Needed"), "This answer needs at least one photo.");
    picture("english-editor");
    close_pop_ups();

    go_home();
    open_menu();
    picture("english");
    open_checklist(Demo::safety);
    wait_for_scene(App_Config::CLD_Campos);
    tap("btn_Statistics");
    picture("english-statistics");
    close_pop_ups();
    tap("btn_More");
    picture("english-more");
    close_pop_ups();
    tap("pnl_Go_To_Signature");
    tap("btn_Aceptar");
    EXPECT_EQ(read("txt_Missing"), "Both the name and the signature are needed.");
    picture("english-signature");
    close_pop_ups();

    go_home();
    tap("btn_Information");
    wait_for_scene(App_Config::KEL_Documentos);
    picture("english");

    go_home();
    tap("btn_Notification");
    wait_for_scene(App_Config::Notificaciones);
    picture("english");

    go_home();
    tap("btn_Configuration");
    wait_for_scene(App_Config::Configuracion);
    EXPECT_EQ(read("if_Role"), "Technician");
    EXPECT_EQ(read("if_Language"), "English");
    picture("english");
}

// What the pictures above are searched for.
TEST(Spanish_Words, are_found_whole_or_counted_or_with_a_value_and_what_the_server_sends_is_left_alone) {
    const QStringList ours{"Descargar (3)", "11 por descargar", "Versión 3", "Prioridad O2", "Guardar", "Cargando…"};
    const QStringList others{"Download (3)",
                             "Priority O2",
                             "Manual",
                             "General",
                             "Torre y cimentación",
                             "Preventivo anual 12 meses",
                             "CL-4101",
                             ""};
    // Equality works in both directions: the whole first list is found, in its order, and nothing
    // of the second. "Manual" reads alike in both languages, so it is in the second list here and
    // in the next test.
    EXPECT_EQ(Spanish_Words::among(ours + others), ours);
}

// And the reverse, for the Spanish screens.
TEST(English_Words, are_found_by_the_same_rule_and_a_word_alike_in_both_languages_is_not) {
    const QStringList ours{"Download (3)", "Priority O2", "Save", "Loading…"};
    const QStringList others{"Descargar (3)", "Prioridad O2", "Guardar", "Manual",
                             "General",       "Checklist",    "CL-4101", ""};
    EXPECT_EQ(English_Words::among(ours + others), ours);
}

} // namespace
