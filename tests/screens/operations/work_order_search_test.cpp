/*
 * Checks which turbines allow a search of work orders: the turbine must be stored, and its code
 * must have at least three parts separated by dots. Each case stores its own turbine and asks by
 * uid.
 */
#include "modules/assets/module.h"
#include "modules/assets/rows/structure.h"
#include "screens/operations/information/work_order_search.h"
#include "support/db/test_database.h"

namespace {

struct Work_Order_Search_Test : Database_Test {
    Work_Order_Search_Test() : Database_Test({install_assets}) {}

    static void store_turbine(int id, const QString& code) {
        DO_KEL_machine machine;
        machine.Machine_id = id;
        machine.Machine_uid = "M" + QString::number(id);
        machine.Machine_Code = code;
        database(App_Config::DB_KEL).InsertOrReplace(machine);
    }
};

TEST_F(Work_Order_Search_Test, only_a_stored_turbine_whose_code_names_a_site_and_a_location_of_two_parts_is_searched) {
    struct Case {
        QString code;
        bool searchable;
    };
    // A fourth part does no harm, but two parts fall short. The ids count from 1, so the third
    // case becomes "M3", used again below.
    const Case cases[] = {
        {"NAV.ALV.A-01", true}, {"NAV.ALV.A-01.X", true}, {"NAV.ALV", false}, {"NAV", false}, {"", false}};
    int id = 0;
    for (const Case& c : cases) {
        store_turbine(++id, c.code);
        EXPECT_EQ(Work_Order_Search::searchable("M" + QString::number(id)), c.searchable) << c.code.toStdString();
    }
    EXPECT_FALSE(Work_Order_Search::searchable("M99")) << "a turbine that is not stored";
    EXPECT_FALSE(Work_Order_Search::searchable(""));
    QObject owner;
    // "M3" is stored, but with the code "NAV.ALV". The request is turned down through its return
    // value, so a caller must check it and not wait for a callback.
    EXPECT_FALSE(Work_Order_Search::request(&owner, "M3", [](auto&) {}, [] {})) << "nothing is asked for it";
}

} // namespace
