/*
 * Queries a small stored structure for the rows that each filter level still offers, the spare
 * parts that apply to a selection, and single rows by id, uid or code. The fixture stores the same
 * structure before each test. Its ids tell the level: 1 and 2 are deployments, then come machines
 * from 11, machine templates from 21, system templates from 31, system template models from 41,
 * subsystem templates from 51 and the subsystem model 61.
 */
#include "core/json/reader.h"
#include "modules/assets/module.h"
#include "modules/assets/queries/asset_lookups.h"
#include "modules/assets/queries/dao_listable.h"
#include "modules/assets/queries/filter_choices.h"
#include "modules/assets/queries/filtered_spareparts.h"
#include "support/assets/test_structure.h"
#include "support/db/test_database.h"

using enum Structure_Level;

namespace {

struct Structure : Database_Test {
    Structure() : Database_Test({install_assets}) { store_test_structure(); }
};

/// What each of the seven levels offers.
std::vector<Ids> choices_for(const Structure_Selection& chosen) {
    std::vector<Ids> choices;
    // The lists come out in the order of structure_levels, and the expected lists below have to
    // follow it.
    for (const Structure_Level level : structure_levels)
        choices.push_back(ids_of(result_of(DAO_KEL::Get_Filtered_Filter(selecting(chosen), level))));
    return choices;
}

} // namespace

TEST_F(Structure, the_filter_offers_what_agrees_with_the_whole_selection) {
    // Where a system has no subsystem, or a subsystem no model, the filter offers an entry with id
    // 0 instead of an empty list.
    constexpr int no_subsystem = 0;
    // A selection narrows its own level too: with deployment 1 the first list is {1}. System
    // template 31 with subsystem template 52 leaves machine 12, and no model, since 61 goes with
    // 51. Deployment 2 and machine 11 exclude each other, so all seven lists are empty, as they
    // are for the unknown machine 99.
    const std::pair<Structure_Selection, std::vector<Ids>> cases[] = {
        {{}, {{1, 2}, {11, 12, 13, 14}, {21, 22}, {31, 32}, {41, 42, 43}, {51, 52}, {61}}},
        {{{deployment, 1}}, {{1}, {11, 12}, {21}, {31}, {41, 42}, {51, 52}, {no_subsystem, 61}}},
        {{{machine_template, 22}}, {{2}, {13}, {22}, {32}, {43}, {no_subsystem}, {no_subsystem}}},
        {{{system_template, 31}, {subsystem_template, 52}}, {{1}, {12}, {21}, {31}, {42}, {52}, {no_subsystem}}},
        {{{subsystem_model, 61}}, {{1}, {11}, {21}, {31}, {41}, {51}, {61}}},
        {{{deployment, 2}, {machine, 11}}, std::vector<Ids>(7)},
        {{{machine, 99}}, std::vector<Ids>(7)},
    };
    for (const auto& [chosen, offered] : cases)
        EXPECT_EQ(choices_for(chosen), offered);
}

TEST_F(Structure, a_choice_has_its_name_and_a_missing_subsystem_none) {
    const auto selection = selecting({{machine, 13}});
    EXPECT_EQ(result_of(DAO_KEL::Get_Listable_Deployments(selection)).at(0).Text, "Sierra Plana");
    // Machine 13 has no subsystem, so the list holds the entry with id 0, whose text is null
    // rather than empty.
    EXPECT_TRUE(result_of(DAO_KEL::Get_Listable_Subsystem_Template(selection)).at(0).Text.isNull());
}

TEST_F(Structure, spare_parts_apply_from_the_most_specific_selected_template_down) {
    // Part 2 hangs from two places and has to be listed once. Part 6 hangs from a machine, not
    // from a template, so it appears without a selection but not when machine 11 is selected.
    attach("sparepart", 1, "machine_template", 21);
    attach("sparepart", 2, "system_template", 31);
    attach("sparepart", 2, "system_template_model", 41);
    attach("sparepart", 3, "system_template_model", 42);
    attach("sparepart", 4, "subsystem_template", 51);
    attach("sparepart", 5, "subsystem_model", 61);
    attach("sparepart", 6, "machine", 11);

    // Templates above the most specific selected one do not count: with 21 and 31 chosen, part 1
    // on the machine template drops out and 2 to 5 remain. Machine 11 misses part 3, whose system
    // template model 42 belongs to machine 12.
    const std::pair<Structure_Selection, Ids> cases[] = {
        {{}, {1, 2, 3, 4, 5, 6}},
        {{{deployment, 1}}, {1, 2, 3, 4, 5}},
        {{{machine, 11}}, {1, 2, 4, 5}},
        {{{machine_template, 21}, {system_template, 31}}, {2, 3, 4, 5}},
        {{{system_template_model, 42}}, {3}},
        {{{subsystem_template, 51}}, {4, 5}},
        {{{system_template, 31}, {subsystem_model, 61}}, {5}},
        {{{deployment, 2}}, {}},
    };
    for (const auto& [chosen, parts] : cases)
        EXPECT_EQ(ids_of(result_of(DAO_KEL::Get_Filtered_Spareparts(selecting(chosen)))), parts);
}

TEST_F(Structure, rows_are_found_by_id_uid_or_code) {
    EXPECT_EQ(DAO_KEL::Select_Machine_By_Uid("uid-12").value().Machine_id, 12);
    EXPECT_EQ(DAO_KEL_Deployment::Select_Deployment_Uid_By_Id(2).value().Deployment_uid, "uid-2");
    EXPECT_EQ(DAO_KEL::Get_LocDes_By_SiteId_Location("SITE", "T13"), "Sierra Plana S-13");
    EXPECT_EQ(DAO_KEL_Machine::Select_Machine_Count_By_Deployment_Uid("uid-1"), "2");
    EXPECT_EQ(DAO_Listable::name_of(system_template, 32), "Multiplicadora");
    EXPECT_EQ(ids_of(DAO_Listable::Get_Listable_Data_By_Filter_And_Uid(machine, "uid-14")), Ids{14});

    EXPECT_FALSE(DAO_KEL_Machine::Select_Machine_Uid_By_Id(99));
    // The code is compared as plain text, quotes included, so it matches no machine. A lookup that
    // finds nothing gives an empty optional here and an empty text below.
    EXPECT_FALSE(DAO_KEL_Machine::Select_Machine_By_Code("' OR '1' = '1"));
    EXPECT_EQ(DAO_KEL::Get_LocDes_By_Machine_Code("SITE.T99"), "");
}

TEST_F(Structure, the_values_of_a_column_are_listed_once_and_in_order) {
    database(App_Config::DB_KEL)
        .Execute("INSERT INTO DO_KEL_sparepart (Sparepart_brand)"
                 " VALUES ('Norte'), (''), ('Alba'), (NULL), ('Norte')");
    const auto brands = DAO_Listable::Get_Distinc_String_Column("Sparepart_brand", "DO_KEL_sparepart");
    // Empty and NULL brands are left out and Norte counts once. The assertion stops the test
    // before the two elements are read if there are fewer.
    ASSERT_EQ(brands.size(), 2);
    EXPECT_EQ(brands[0].Text + brands[1].Text, "AlbaNorte");
    // The entries stand for values and not for rows, and still need ids that tell them apart.
    EXPECT_NE(brands[0].Id, brands[1].Id);
}

TEST(Subsystem_Type, without_a_model_has_the_model_0) {
    // A null in the JSON is read into the integer as 0, the same id that the filter offers for a
    // missing model.
    const auto type = Json::read<DO_KEL_subsystem_template_model>(R"({"subsystem_model_id":null,"enabled":1})");
    EXPECT_EQ(type.Subsystem_model_id, 0);
}
