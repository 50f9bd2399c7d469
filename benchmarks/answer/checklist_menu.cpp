#include "support/checklist_journey/checklist_journey.h"
#include "support/figures.h"

namespace {

struct Large_Menu : Checklist_Journey {
    Large_Menu() : Checklist_Journey({.fleet = "large"}) {}
};

/// From the tap on the home screen until the menu is drawn and at rest. The first visit is the slowest, as it also
/// compiles the templates, so each run starts the application anew.
TEST_F(Large_Menu, opens) {
    report("answer.menu_ms", median_of(3, [this] {
               reach_home();
               const double taken = milliseconds_of([this] { open_menu(); });
               EXPECT_EQ(read("txt_Total"), "Total: 32");
               EXPECT_TRUE(cell(Large::longest).shows("btn_Delete_CheckList"));
               return taken;
           }));
}

} // namespace
