/*
 * Checks the tick boxes for protective equipment, one as a plain box and one as a list cell with a
 * photo check. The cell is given a shared row and writes ticks and detection results back into it,
 * so the tests look at both the visible parts and the row.
 */
#include "core/words.h"
#include "screens/operations/epis/ih_toggle_epi.h"
#include "screens/operations/epis/slch_oc_epi.h"
#include "support/session/test_session.h"

#include <gmock/gmock.h>

namespace {

// A new fixture object is made for each test, so each one gets its own session.
struct Epi_Panels : testing::Test, Test_Session {};

TEST_F(Epi_Panels, the_plain_tick_box_starts_empty_and_each_tap_turns_it) {
    Guarded<IH_Toggle_Epi> box;
    box.start_with_parts();
    EXPECT_FALSE(box.img_Check.visible());
    EXPECT_FALSE(box.check());
    for (const bool ticked : {true, false, true}) {
        box.tgl_Epi();
        EXPECT_EQ(box.check(), ticked);
        EXPECT_EQ(box.img_Check.visible(), ticked);
    }
}

TEST_F(Epi_Panels, a_cell_shows_what_the_photo_check_said_of_its_item_and_ticks_its_row) {
    struct Case {
        bool detectable;
        bool photo_check;
        int status;
        QString mark; ///< the icon shown, if any
        QString says;
    };
    // Both the item and the panel must allow photo detection, or nothing is shown. Status 0 then
    // gives a text without an icon, 1 the found icon and 2 the not-found one.
    for (const Case& c : {Case{true, true, 0, "", word("txt_Epi_On_Photo")}, Case{true, false, 0, "", ""},
                          Case{false, true, 0, "", ""}, Case{true, true, 1, "check_circle", word("txt_Epi_Found")},
                          Case{true, true, 2, "cancel", word("txt_Epi_Not_Found")}}) {
        auto row = std::make_shared<VDO_OC_Epi>();
        row->epi_description = "Casco de seguridad";
        row->detectable = c.detectable;
        row->detection_Status = c.status;
        Guarded<SLCH_OC_Epi> cell([&] { return c.photo_check; });
        cell.Set_Data(row);
        // The text beside the icon counts first, then the plain one; if neither is visible the
        // result is empty.
        const QString shown = cell.img_Epi_Validation.visible()   ? cell.img_Epi_Validation.text()
                              : cell.txt_Epi_Validation.visible() ? cell.txt_Epi_Validation.text()
                                                                  : QString();
        EXPECT_EQ(cell.img_Epi_Validation.visible() ? cell.img_Epi_Validation.symbol() : QString(), c.mark) << c.status;
        EXPECT_EQ(shown, c.says) << c.detectable << c.photo_check << c.status;
        EXPECT_EQ(cell.txt_Epi.text(), "Casco de seguridad");

        cell.tgl_Epi.toggle();
        EXPECT_TRUE(row->selected);
    }
}

TEST_F(Epi_Panels, a_detection_changed_on_the_cell_is_kept_in_its_row) {
    auto row = std::make_shared<VDO_OC_Epi>();
    row->detectable = true;
    Guarded<SLCH_OC_Epi> cell([] { return true; });
    // The row has to be set first, because the changed status is written into it: false gives 2
    // and true gives 1.
    cell.Set_Data(row);
    cell.ChangeDetectedStatus(false);
    EXPECT_EQ(row->detection_Status, 2);
    EXPECT_EQ(cell.img_Epi_Validation.symbol(), "cancel");
    cell.ChangeDetectedStatus(true);
    EXPECT_EQ(row->detection_Status, 1);
    EXPECT_FALSE(cell.txt_Epi_Validation.visible());
}

} // namespace
