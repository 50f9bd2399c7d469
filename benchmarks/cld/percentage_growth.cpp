/*
 * Compares the time to compute the completed percentage of a checklist of 2,000 rows with that of
 * 200, so a ratio near 10 means time in proportion to the rows.
 */
#include "modules/checklists/queries/completion.h"
#include "support/checklists/sample_checklist.h"
#include "support/db/test_database.h"
#include "support/figures.h"

namespace {

struct Checklist_Percentage : Database_Test {
    Checklist_Percentage() : Database_Test({Sample::install}) {}
};

double time_percentage(const QString& header_uid, std::size_t rows) {
    Shared::percentage_Package package;
    const double time =
        milliseconds_of([&] { package = DAO_CLD_Answer_Header::Get_Headers_Row_Completed_Percentage(header_uid); });
    EXPECT_EQ(package.lst_rows.size(), rows);
    // Both lengths must come to 500 / 9, about 55.56 percent, so the two timings stand for the
    // same kind of result.
    EXPECT_FLOAT_EQ(package.percentage, 500.0F / 9);
    return time;
}

TEST_F(Checklist_Percentage, grows_with_the_rows_and_no_faster) {
    Sample::store_long_checklist("short", 200);
    Sample::store_long_checklist("long", 2000);
    report(
        "cld.percentage_growth",
        median_ratio(31, [] { return time_percentage("long", 2000); }, [] { return time_percentage("short", 200); }));
}

} // namespace
