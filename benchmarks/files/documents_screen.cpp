/*
 * Measures how long the documents list takes to open for one turbine out of a library of 10,000
 * documents. Each run goes back to the home screen and picks another turbine.
 */
#include "db/dao.h"
#include "modules/assets/rows/structure.h"
#include "modules/documents/rows/do_kel_repository.h"
#include "screens/documents/gh_documents.h"
#include "support/figures.h"
#include "support/journey/field_journey.h"

namespace {

struct Large_Library : Field_Journey {
    Large_Library() : Field_Journey({.fleet = "large"}) {}

    /// From the tap on the home screen to the drawn list.
    double opening_ms(const DO_KEL_machine& turbine) {
        open(App_Config::BV_Home);
        close_pop_ups();
        // The filters are shared state that outlasts a run, so both levels are set anew, before
        // the clock starts.
        Item_Filter_Manager::Filters[Structure_Level::deployment] = turbine.Deployment_id;
        Item_Filter_Manager::Filters[Structure_Level::machine] = turbine.Machine_id;
        const double time = milliseconds_of([this] {
            tap("btn_Information");
            wait_for("txt_Codigo_Documento");
            draw();
        });
        const int listed = GH_Documents::Instance()->pnl_Scroll.Get_Data_Count();
        // Fewer than the whole library shows that the list was narrowed, and more than 100 that
        // there was enough to list.
        EXPECT_TRUE(listed > 100 && listed < 10'000) << listed;
        return time;
    }
};

TEST_F(Large_Library, documents_ms) {
    reach_home();
    auto& kel = database(App_Config::DB_KEL);
    ASSERT_EQ(kel.Table<DO_KEL_repository>().Count(), 10'000);
    const auto turbines = kel.Table<DO_KEL_machine>().ToList();
    resize(tablet);
    // The step comes before the access, so nine runs take the turbines at 50, 100 and on to 450.
    report("files.documents_ms", median_of(9, [&, next = 0]() mutable { return opening_ms(turbines.at(next += 50)); }));
}

} // namespace
