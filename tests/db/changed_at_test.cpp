/*
 * Checks that the schema probe objects to a missing changed_by column only when a module has
 * registered the DO_SAT table, and that creating the tables completes an old one.
 */
#include "db/changed_at.h"

#include "core/modules.h"
#include "db/dao.h"
#include "db/table_entry.h"
#include "support/device/test_device.h"

#include <gtest/gtest.h>

namespace {

struct DO_SAT : DO {
    ROW_BEGIN(DO_SAT, DO);
    FIELD(QString, uid, .key = true);
    FIELD(QString, changed_by);
    ROW_END();
};

TEST(Schema_Probe, misses_a_column_only_in_the_table_of_an_installed_module) {
    const Test_Device device;
    EXPECT_TRUE(Changed_at::Check_Changed_By_New_at_Field());

    Modules::Instance().add(table<DO_SAT>(App_Config::DB_KEL, Reset::always));
    // A registered table that does not exist yet counts as lacking the column.
    EXPECT_FALSE(Changed_at::Check_Changed_By_New_at_Field());
    database(App_Config::DB_KEL).Execute("CREATE TABLE DO_SAT (uid TEXT PRIMARY KEY)");
    EXPECT_FALSE(Changed_at::Check_Changed_By_New_at_Field());

    // The table exists already, so this has to add the missing column to it, not just create
    // absent tables.
    Data_Tools::Create_Tables_If_Not_Exists();
    EXPECT_TRUE(Changed_at::Check_Changed_By_New_at_Field());
}

} // namespace
