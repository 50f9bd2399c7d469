/*
 * Goes from home to each module and back in Spanish and again in English, leaving pictures named
 * by language. The constructor switches the language and redraws home; from_home() and come_home()
 * then make one round trip, so each stop starts where the last one ended. A second test takes the
 * same modules from the side menu that the settings show on a tablet.
 */
#include "core/app_config.h"
#include "core/words.h"
#include "support/journey/field_journey.h"

namespace {

using namespace App_Config;

/// A technician on her first day goes from home to every module by the buttons she would tap, in the language she
/// reads, and comes home by the header's house each time.
struct Home_Tour : Field_Journey, testing::WithParamInterface<QString> {
    Home_Tour() {
        // Home must exist before the first tap, and it is drawn in the language that was set at
        // that time. Going to the settings and back is what brings the new one to the screen.
        reach_home();
        LocalizationManager::SetLang(GetParam());
        // Home is drawn anew in her language.
        tap("btn_Configuration");
        wait_for_scene(Configuracion);
        come_home();
    }
    ~Home_Tour() override { LocalizationManager::SetLang(Language_es_ES); }

    QString language() const { return GetParam() == Language_en_US ? "en" : "es"; }

    /// Leaves the pictures of what is in front of her, named by the language.
    void look(const QString& what) { picture("tour-" + language() + (what.isEmpty() ? "" : "-" + what)); }

    void from_home(const QString& tile, const QString& scene) {
        tap(tile);
        wait_for_scene(scene);
        // A module may greet her with a pop-up, which would cover the screen in the picture and
        // the buttons tapped next.
        close_pop_ups();
        draw();
    }
    void come_home() {
        tap("btn_Return");
        wait_for_scene(BV_Home);
    }
};

TEST_P(Home_Tour, every_module_opens_from_home_by_its_tile_and_the_way_back_is_the_header) {
    // The expected caption comes from the language file, so one line serves both languages and
    // shows that home was really redrawn.
    EXPECT_EQ(read("btn_Configuration"), word("txt_Configuracion"));
    look("");

    from_home("btn_CheckList", CLD_Menu);
    look("");
    tap("btn_PendingJob");
    wait_for_scene(Pending_Jobs_List);
    look("");
    come_home();

    from_home("btn_OC", OC_Menu);
    look("");
    tap("btn_Menu");
    EXPECT_TRUE(shows("pnl_menu_Container"));
    look("side-menu");
    come_home();

    from_home("btn_Information", KEL_Documentos);
    look("");
    come_home();

    from_home("btn_SAT", SAT_Menu);
    look("");
    tap("txt_Nuevo_SAT");
    wait_for_scene(SAT_Campos);
    look("new");
    come_home();

    from_home("btn_Notification", Notificaciones);
    look("");
    come_home();

    from_home("btn_Conflict_Manager", Pending_Conflict_List);
    look("");
    come_home();

    tap("btn_Download_Sending");
    // This tile opens a menu over home instead of a scene, so the test waits for a button of the
    // menu; from_home() would wait for a scene and close the menu.
    wait_for("btn_Sending");
    look("transfers");
    tap("btn_Sending");
    look("outbox");
    close_pop_ups();

    from_home("btn_Configuration", Configuracion);
    EXPECT_EQ(read("if_Language"), GetParam() == Language_en_US ? "English" : "Español");
    look("");
    tap("btn_Create_Incidence");
    wait_for_scene(Service_Now);
    look("");
    come_home();
}

TEST_P(Home_Tour, on_a_tablet_the_settings_side_menu_opens_the_same_modules_as_home_and_leads_home) {
    resize(tablet);
    for (const auto& [entry, scene] : {std::pair{"btn_CheckList", CLD_Menu},
                                       {"btn_OC", OC_Menu},
                                       {"btn_Information", KEL_Documentos},
                                       {"btn_SAT", SAT_Menu},
                                       {"btn_Notification", Notificaciones},
                                       {"btn_Conflict_Manager", Pending_Conflict_List}}) {
        // Each round starts at home and passes through the settings, whose side menu has entries
        // with the same names as the tiles. The wait keeps the next tap from landing on home's own
        // tile.
        tap("btn_Configuration");
        wait_for_scene(Configuracion);
        tap(entry);
        wait_for_scene(scene);
        close_pop_ups();
        come_home();
    }
    tap("btn_Configuration");
    wait_for_scene(Configuracion);
    look("side-menu");
    tap("Btn_Home");
    wait_for_scene(BV_Home);
}

// The first two letters name each run, "es" for es_ES and "en" for en_US. The test framework
// requires these names to be unique.
INSTANTIATE_TEST_SUITE_P(Languages, Home_Tour, testing::Values(Language_es_ES, Language_en_US),
                         [](const auto& language) { return language.param.left(2).toStdString(); });

} // namespace
