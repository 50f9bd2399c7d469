/*
 * Finds the slowest list of filter choices on a large fleet. The fixture copies the structure
 * tables straight from the test backend into the database, without a download. The test then asks
 * for the choices of each level under each of the widest selections, and reports the largest
 * median.
 */
#include "core/json/reader.h"
#include "modules/assets/module.h"
#include "modules/assets/queries/filter_choices.h"
#include "modules/assets/rows/structure.h"
#include "modules/assets/rows/templates.h"
#include "support/assets/test_structure.h"
#include "support/backend/test_backend.h"
#include "support/db/test_database.h"
#include "support/figures.h"

namespace {

struct Large_Structure : Database_Test {
    Large_Structure() : Database_Test({install_assets}) {
        Test_Backend backend({.fleet = "large"});
        store<DO_KEL_deployment, DO_KEL_machine, DO_KEL_system, DO_KEL_subsystem, DO_KEL_machine_template,
              DO_KEL_system_template, DO_KEL_system_template_model, DO_KEL_subsystem_template, DO_KEL_subsystem_model,
              DO_KEL_subsystem_template_model>(backend);
    }

    template <class... Levels>
    static void store(Test_Backend& backend) {
        (store_level<Levels>(backend), ...);
    }

    template <class Level>
    static void store_level(Test_Backend& backend) {
        // The server's name for a table is the local one without its prefix and with an s:
        // DO_KEL_machine becomes machines.
        const QString server_table = DB_Access::Get_Table_Name<Level>().remove("DO_KEL_") + 's';
        const auto rows = Json::read<std::vector<Level>>(QByteArray::fromStdString(backend.rows(server_table).dump()));
        DAO::Insert_Or_Replace_All(rows, App_Config::DB_KEL);
    }
};

/// No choice, and each single one: those that leave the most to list.
std::vector<Structure_Selection> widest_selections() {
    std::vector<Structure_Selection> selections{selecting({})};
    for (const Structure_Level level : structure_levels) {
        const auto choices = result_of(DAO_KEL::Get_Filtered_Filter(selecting({}), level));
        const bool is_technology = level == Structure_Level::machine_template; // each covers a large part of the fleet
        // Every technology is tried, but only the first choice of each other level, which keeps
        // the number of selections small.
        for (const DO_Listable& choice : std::span(choices).first(is_technology ? choices.size() : 1))
            selections.push_back(selecting({{level, choice.Id}}));
    }
    return selections;
}

} // namespace

TEST_F(Large_Structure, slowest_choice_list) {
    // On a smaller fleet the figure would mean little, so the test stops here.
    ASSERT_GE(database(App_Config::DB_KEL).Table<DO_KEL_subsystem>().Count(), 100'000);

    double slowest = 0;
    for (const Structure_Selection& selection : widest_selections()) {
        for (const Structure_Level level : structure_levels) {
            const auto list = [&] { EXPECT_FALSE(result_of(DAO_KEL::Get_Filtered_Filter(selection, level)).empty()); };
            // The median of five keeps one disturbed run from passing as the slowest list.
            slowest = std::max(slowest, median_of(5, [&] { return milliseconds_of(list); }));
        }
    }
    report("sync.filter_ms", slowest);
}
