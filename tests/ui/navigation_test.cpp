/*
 * Checks the scene navigation: moves are asked for, carried out only once the event loop settles,
 * and recorded in the global stack Scene_Tracker. The fixture registers a few scenes and goes to
 * C, so that each test starts from a loaded scene. Tests write the stack directly to set up a
 * history, then compare it and the current scene after the move.
 */
#include "ui/scenes/navigation.h"

#include "core/modules.h"
#include "support/device/captured_errors.h"
#include "support/device/test_device.h"
#include "ui/scenes/templates.h"

#include <gmock/gmock.h>

using namespace Navigation;

namespace {

struct Scene_Stack : testing::Test {
    Scene_Stack() {
        for (const char* name : {"A", "B", "C", "00_Login", "01_BV_Home"})
            Modules::Instance().add(scene_entry<Handler>(name, ""));
        To_Next_Scene("C");
        settle();
    }

    Test_Device device;
};

} // namespace

TEST_F(Scene_Stack, each_move_loads_its_scene_and_leaves_its_stack) {
    // `before` is the history while C is shown. Going back takes the last entry off. Going to a
    // named scene cuts the history from its last occurrence on, so A, B, A, C becomes A, B; a
    // scene that is not in it is loaded all the same and the history is emptied.
    const struct {
        QStringList before;
        std::function<void()> move;
        const char* scene;
        QStringList after;
    } cases[] = {
        {{"A"}, [] { To_Next_Scene("B"); }, "B", {"A", "C"}},
        {{"A"}, [] { To_Next_Scene_Whitout_Tracking("B"); }, "B", {"A"}},
        {{"A"}, Reload_Scene, "C", {"A"}},
        {{"B", "A", "B"}, To_Previous_Scene, "B", {"B", "A"}},
        {{}, To_Previous_Scene, "C", {}},
        {{"A", "B", "A", "C"}, [] { To_Specific_Scene("A"); }, "A", {"A", "B"}},
        {{"A", "C"}, [] { To_Specific_Scene("B"); }, "B", {}},
        {{"A", "B"}, To_Login, "00_Login", {}},
        {{}, Set_Tracker_If_Starts_In_App, "C", {"01_BV_Home"}},
        {{"A"}, Set_Tracker_If_Starts_In_App, "C", {"A"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        To_Next_Scene("C");
        settle();
        // Set after settling, because moving to C writes to the history itself.
        Scene_Tracker = each.before;
        each.move();
        EXPECT_EQ(Get_Actual_Scene(), "C") << "not before the caller has returned";
        settle();
        EXPECT_EQ(Get_Actual_Scene(), each.scene);
        EXPECT_EQ(Scene_Tracker, each.after);
    }
}

TEST_F(Scene_Stack, the_last_of_several_loads_counts_and_an_unknown_scene_changes_nothing) {
    const Captured_Errors errors;
    QObject listener;
    QStringList loaded;
    on_scene_loaded(&listener, [&](const QString& name) { loaded << name; });

    // Three moves are asked for before any is carried out: A is overtaken without being announced,
    // and the unknown name neither cancels the waiting load nor enters the history.
    To_Next_Scene_Whitout_Tracking("A");
    To_Next_Scene_Whitout_Tracking("01_BV_Home");
    To_Next_Scene("Nowhere");
    settle();
    // Home is the current scene by now, so it is not put into the history as its own predecessor.
    Set_Tracker_If_Starts_In_App();

    EXPECT_THAT(loaded, testing::ElementsAre("01_BV_Home"));
    EXPECT_THAT(Scene_Tracker, testing::IsEmpty());
    EXPECT_TRUE(errors.contains("Nowhere"));
}

TEST_F(Scene_Stack, pending_jobs_serve_the_module_visited_last) {
    // The history is read from its end: the pending list itself names neither module, so
    // 10_OC_Pasos decides. An empty history gives CLD.
    for (const auto& [tracker, type] : std::initializer_list<std::pair<QStringList, Shared::PJ_Types>>{
             {{}, Shared::PJ_Types::CLD},
             {{"01_BV_Home", "06_OC_Menu", "21_CLD_Campos"}, Shared::PJ_Types::CLD},
             {{"20_CLD_Menu", "06_OC_Menu", "10_OC_Pasos", "24_Pending_Job_List"}, Shared::PJ_Types::OC}}) {
        Scene_Tracker = tracker;
        EXPECT_EQ(Get_PJ_Type_By_Scene_Tracker(), type) << tracker.join(' ');
    }
}
