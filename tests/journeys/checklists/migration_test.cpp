/*
 * Checks that a start over answers kept in the old table layout holds the login back behind a
 * progress dialog until they can be read in the new one.
 */
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/queries/tables.h"
#include "support/checklists/sample_checklist.h"
#include "support/journey/field_journey.h"

using namespace std::chrono_literals;

struct Checklist_Migration : Field_Journey {};

TEST_F(Checklist_Migration, the_login_waits_until_the_answers_of_an_earlier_version_are_carried_over) {
    stop_after_login();
    sign_in();
    checklist_db().Insert(Sample::answered("R", Colour::red));
    // The answer is stored before the table is made old, so that launch() finds a row to carry
    // over.
    Sample::make_row_table_old();

    launch();
    EXPECT_EQ(dialog().read("txt_Progress"), "0 %");
    picture("migration");
    advance(1s);
    EXPECT_EQ(dialog().read("txt_Progress"), "100 %");
    EXPECT_EQ(scene(), "00_Start");

    advance(1s);
    await_login();
    const auto row = DAO_CLD_Answer_Row::Select_Row_By_Uid("R");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Answer_category_1, "red");
    EXPECT_FALSE(row->Serial_number.isNull());
}
