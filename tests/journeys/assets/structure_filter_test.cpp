/*
 * Drives the structure filter through the screen: buttons narrow the wind farms, turbines and
 * models on offer, and the resulting selection is checked by id. One scene class is opened under
 * two names, so a choice can be followed from one scene to the next. Its callback copies what the
 * filter reports into told, while Item_Filter_Manager::Filters can still be read once the scene
 * has gone.
 */
#include "core/modules.h"
#include "db/dao.h"
#include "screens/assets/filter/item_filter_manager.h"
#include "screens/shell/header/gh_ruta.h"
#include "support/assets/test_structure.h"
#include "support/journey/field_journey.h"
#include "ui/filters/filter_bar.h"
#include "ui/filters/filter_panel.h"
#include "ui/scenes/navigation.h"
#include "ui/scenes/stage.h"

using testing::ElementsAre;
using enum Structure_Level;

namespace {

struct Structure_Panel : Filter_Panel {
    Structure_Panel() { add_structure({deployment, machine, machine_template}); }
};

class Filtered_Scene : public Handler {
    Q_OBJECT

public:
    CONTROL(GH_Ruta, header)
    CONTROL(Filter_Bar, filter, "Structure_Panel")
    CONTROL(Item_Filter_Manager, structure)

    Structure_Selection told;

private:
    void Start() override {
        structure.offer({structure_levels.begin(), structure_levels.end()});
        // told holds what the last notification carried, so comparing it checks that the scene was
        // informed, not merely that the buttons changed.
        structure.Init([this](const Structure_Selection& filters) { told = filters; });
    }
};

struct Structure_Filtering : Field_Journey {
    Structure_Filtering() {
        // Two names for the same kind of scene: a test can move between them and find the same
        // controls in both.
        add_scene<Filtered_Scene>(App_Config::KEL_Material_Feature, "journeys/assets/FilteredScene.qml");
        add_scene<Filtered_Scene>(App_Config::SAT_Campos, "journeys/assets/FilteredScene.qml");
        install([](Modules& modules) {
            // The entry bears the name that Filtered_Scene gives for its filter control.
            modules.add(template_entry<Structure_Panel>("Structure_Panel", Filter_Panel::qml));
        });
        stop_after_login();
        sign_in();
        // The rows are stored before a filtered scene opens, so the first tap already has
        // something to offer. BV_Home opens ahead of the filtered scenes and is where the return
        // button leads.
        store_test_structure();
        open(App_Config::BV_Home);
        close_pop_ups();
        go_to(App_Config::KEL_Material_Feature);
    }

    void go_to(const QString& name) {
        Navigation::To_Next_Scene(name);
        wait_for_scene(name);
    }

    // Leaves the pop-up open, so the caller can go on to tap one of the items or close it.
    // ElementsAre also checks the order in which they are listed.
    QStringList offered_by(const QString& button) {
        tap(button);
        wait_for("txt_Item");
        return read_all("txt_Item");
    }

    void pick(const QString& button, const QString& item) {
        tap(button);
        tap_text(item);
    }

    // Looked up afresh at each call, since the scene changes during a test. The result is
    // dereferenced at once, so the scene must already be up, which go_to waits for.
    static Filtered_Scene& screen() { return *find_in_scene<Filtered_Scene>(); }
};

TEST_F(Structure_Filtering, narrows_level_by_level_survives_a_scene_and_is_cleared_by_the_return_button) {
    EXPECT_FALSE(is_enabled("Btn_Maquina"));
    pick("Btn_Parque", "Alto del Viento");
    EXPECT_THAT(offered_by("Btn_Maquina"), ElementsAre("A-11", "A-12"));
    picture("filter-turbines");
    tap_text("A-12");
    EXPECT_THAT(offered_by("Btn_Modelo_Conjunto"), ElementsAre("Generador GX-42"));
    tap_text("Generador GX-42");
    // The selection holds ids, not texts: "Alto del Viento" is deployment 1, "A-12" is machine 12
    // and "Generador GX-42" is model 42.
    const auto chosen = selecting({{deployment, 1}, {machine, 12}, {system_template_model, 42}});
    EXPECT_EQ(screen().told, chosen);

    go_to(App_Config::SAT_Campos);
    // screen() is now the second scene, whose own told started out empty: the choice was carried
    // over and reported again.
    EXPECT_EQ(screen().told, chosen);
    EXPECT_EQ(read("Btn_Maquina"), "A-12");
    picture("filter-levels");

    tap("btn_Return");
    wait_for_scene(App_Config::BV_Home);
    // Read from the manager's shared Filters, because the filtered scene has been left. One tap on
    // return also passes over the first filtered scene, which is no longer tracked.
    EXPECT_EQ(Item_Filter_Manager::Filters, selecting({}));
    EXPECT_FALSE(Navigation::Check_If_Scene_Is_In_Tracker(App_Config::KEL_Material_Feature));
}

TEST_F(Structure_Filtering, a_chosen_level_offers_only_itself_until_the_choice_is_withdrawn) {
    pick("Btn_Parque", "Alto del Viento");
    pick("Btn_Maquina", "A-11");
    EXPECT_THAT(offered_by("Btn_Parque"), ElementsAre("Alto del Viento"));

    tap("btn_Clear_Selection");
    // The list is refilled in the pop-up that is still open: the other wind farm comes back once
    // the choice is cleared.
    wait_for_text("Sierra Plana");
    EXPECT_EQ(screen().told, selecting({})) << "the turbine goes with its wind farm";
    tap("btn_Close");
    EXPECT_FALSE(is_enabled("Btn_Maquina"));
    EXPECT_EQ(read("Btn_Maquina"), "");
}

TEST_F(Structure_Filtering, a_panel_keeps_what_is_accepted_and_undoes_what_is_not) {
    tap("btn_Filter_Advanced");
    pick("Btn_Parque", "Sierra Plana");
    tap("btn_Accept_Filters");
    EXPECT_THAT(read_all("condition"), ElementsAre("Sierra Plana"));

    tap("btn_Filter_Advanced");
    pick("Btn_Maquina", "S-13");
    EXPECT_FALSE(shows("btn_General_Filter")) << "a tab with nothing to switch to";
    EXPECT_FALSE(inside("pnl_Btn_Tecnologia").is_enabled("btn_Trash")) << "with nothing to clear";
    EXPECT_TRUE(inside("pnl_Btn_Maquina").is_enabled("btn_Trash"));
    picture("filter-panel");
    tap("btn_Close");
    // S-13 was picked but closed without accepting, so the machine is gone and the wind farm
    // accepted earlier, id 2, remains.
    EXPECT_EQ(Item_Filter_Manager::Filters, selecting({{deployment, 2}}));
}

TEST_F(Structure_Filtering, a_document_restricts_the_turbines_and_a_deleted_choice_stays_in_force) {
    // Document 7 hangs on turbine template 22, yet the restriction is felt a level higher: of the
    // wind farms, just the one left by that template is offered.
    attach("repository", 7, "machine_template", 22);
    screen().structure.restrict_to_document(7);
    EXPECT_THAT(offered_by("Btn_Parque"), ElementsAre("Sierra Plana"));
    tap("btn_Close");

    // No stored template answers to 999, so the button shows a substitute text while the id itself
    // stays in the selection.
    screen().structure.Load_Filters({{machine_template, 999}});
    EXPECT_EQ(read("Btn_Tecnologia"), "Tecnología desconocida");
    EXPECT_EQ(screen().told, selecting({{machine_template, 999}}));
}

TEST_F(Structure_Filtering, options_that_arrive_after_their_pop_up_has_closed_are_dropped) {
    // The routine is kept so that the test can wait for its end. Counting pop-ups any earlier
    // would not show what the late options do.
    const Routine opening = screen().structure.Filter_Button_On_Click(deployment);
    Stage::Instance().pop_ups().back()->Destroy();
    wait_until([&] { return !opening.is_running(); });
    EXPECT_EQ(pop_up_count(), 0);
}

} // namespace

#include "structure_filter_test.moc"
