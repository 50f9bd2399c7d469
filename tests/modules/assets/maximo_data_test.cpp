/*
 * Reads coded values, the classification tree and the location tree from the local database and
 * checks the texts, levels and routes they give. The fixture fills three tables with small sets of
 * rows that include broken ones: a parent that does not exist, rows that are each other's parent,
 * a missing text and a code stored twice. The language is a global setting that decides which
 * texts are read, so the fixture sets Spanish before each test and a test that needs English
 * switches by itself.
 */
#include "core/words.h"
#include "modules/assets/module.h"
#include "modules/assets/queries/dao_clasification.h"
#include "modules/assets/queries/dao_location.h"
#include "modules/assets/queries/dao_master.h"
#include "support/assets/test_structure.h"
#include "support/db/test_database.h"

namespace {

struct Maximo_Data : Database_Test {
    Maximo_Data() : Database_Test({install_assets}) {
        LocalizationManager::SetLang("es_ES");
        auto& db = database(Shared::READ_DB_NAME);
        // Stored as 10 and then 9, so neither the order of insertion nor the order of the codes as
        // text yields the expected "9 10". The missing English text of 10 serves the test of
        // undescribed values.
        db.Execute("INSERT INTO DO_SRStatus (Value, Description_es, Description_en)"
                   " VALUES ('10', 'Revisado', NULL), ('9', 'Pendiente', 'Pending')");
        // Below the root 1 hang 11 and 12, then 111 and 121, then 1111. The parent of orphan is
        // not stored, x and y name each other, so that a walk upwards without a stop would not
        // end, and odd has a NULL parent.
        db.Execute(
            "INSERT INTO DO_Clasification (Clasificacion, Parent, Description_es, Description_en) VALUES"
            " ('1', '', 'Raíz', 'Operator''s root'), ('12', '1', 'Torre', 'Tower'), ('11', '1', 'Rotor', 'Rotor'),"
            " ('121', '12', 'Puerta', 'Door'), ('111', '11', 'Pala', 'Blade'), ('1111', '111', 'Punta', 'Tip'),"
            " ('orphan', 'gone', 'Huérfano', ''), ('x', 'y', 'X', ''), ('y', 'x', 'Y', ''), ('odd', NULL, '', '')");
        // A.BC begins with the text A.B but is another branch. Z.T carries the Parentid of the
        // farm A.B but belongs to another site. C.1 and C.2 are each other's parent, and C.2 is
        // stored under the ids 8 and 9.
        db.Execute(
            "INSERT INTO DO_Location (Location_id, Location, Parent, Parentid, Description, Orgid, Siteid) VALUES"
            " (1, 'A.B', 'A', '0', 'Farm', 'O', 'S'), (2, 'A.B.T', 'A.B', '1', 'Turbine', 'O', 'S'),"
            " (3, 'A.B.T.G', 'A.B.T', '2', 'Gearbox', 'O', 'S'), (4, 'A.BC', 'A', '0', 'Other farm', 'O', 'S'),"
            " (5, 'A.BC.T', 'A.BC', '4', 'Other turbine', 'O', 'S'), (6, 'Z.T', 'Z.Z', '1', 'Elsewhere', 'O', 'Z'),"
            " (7, 'C.1', 'C.2', '8', 'One', 'O', 'S'), (8, 'C.2', 'C.1', '7', 'Two', 'O', 'S'),"
            " (9, 'C.2', 'C.1', '7', 'Two again', 'O', 'S')");
    }
};

DO_Clasification classification(const QString& code) {
    return DAO_Clasification::Get_LocalDB_Clasification_By_Clasification(code).value();
}

DO_Location location(const QString& code) {
    return DAO_Location::Get_LocalDB_Location(code).value();
}

// Joins one text member of the rows in the order received, so the expected strings check the
// sorting as well as the content.
template <class Row>
QString joined(const std::vector<Row>& rows, QString Row::* member) {
    QStringList texts;
    for (const Row& row : rows)
        texts << row.*member;
    return texts.join(' ');
}

QString codes(const DAO_Clasification::Nodes& nodes) {
    return joined(nodes, &DO_Clasification::Clasificacion);
}
QString codes(const DAO_Location::Nodes& nodes) {
    return joined(nodes, &DO_Location::Location);
}

} // namespace

TEST_F(Maximo_Data, values_are_described_in_the_current_language_and_found_in_either) {
    EXPECT_EQ(joined<DO_SRStatus>(DAO_Master::GetAll<DO_SRStatus>(), &DO_SRStatus::Value), "9 10");
    EXPECT_EQ(DAO_Master::FindValue<DO_SRStatus>("10"), "Revisado");
    EXPECT_EQ(DAO_Master::FindDesc<DO_SRStatus>("Pending"), "9");
    // "Pending" is stored as a status, so a search in another value list must not find it.
    EXPECT_EQ(DAO_Master::FindDesc<DO_GenericLoc>("Pending"), "");

    LocalizationManager::SetLang("en_US");
    const QString undescribed = DAO_Master::FindValue<DO_SRStatus>("10");
    // A value without a text in the current language gives an empty string that is not null;
    // QString tells the two apart.
    EXPECT_TRUE(undescribed.isEmpty() && !undescribed.isNull());
    // The doubled quote in the fixture's SQL is stored as a single one, and a search text with a
    // quote has to find it.
    EXPECT_EQ(DAO_Clasification::Get_LocalDB_Clasification_By_Description("Operator's root").value().Clasificacion,
              "1");
}

TEST_F(Maximo_Data, a_status_name_gives_its_code_only_in_the_current_language) {
    database(Shared::READ_DB_NAME).Execute("INSERT INTO DO_SRStatus VALUES ('RESOLVED', 'Resolved', 'Resuelto', '1')");
    EXPECT_EQ(Shared::Status_Translation("Resuelto"), "RESOLVED");
    // "Resolved" is the English text while Spanish is set. "Pendiente" gives no code either,
    // although the fixture stores it in Spanish for 9; the fixture's rows name no value for the
    // fourth column, which the row above fills with '1'.
    for (const char* other : {"Resolved", "Pendiente", ""})
        EXPECT_EQ(Shared::Status_Translation(other), "");
}

TEST_F(Maximo_Data, the_classification_tree_is_read_by_levels) {
    using namespace DAO_Clasification;
    // An empty parent makes a root. Neither orphan, whose parent is not stored, nor odd, whose
    // parent is NULL, counts as one.
    EXPECT_EQ(codes(Get_Nodes()), "1");
    EXPECT_EQ(Get_Number_Leafs("1"), 2);
    EXPECT_EQ(Get_Number_Leafs_SecondLevel("11"), 1);
    EXPECT_EQ(codes(Get_Last_Leafs()), "121 1111 orphan");
    // Gives the nodes two levels below the one passed, whether or not they have children: 111 is
    // listed although 1111 hangs from it, and 1111 itself is not.
    EXPECT_EQ(codes(result_of(Get_Last_Leafs_by_First_Node(classification("1")))), "111 121");

    QStringList pages;
    // The pages come through the callback, so settle() has to run before they are compared. An
    // empty page marks the end.
    Get_Leafs(classification("1"), [&](const Nodes& page, int) { pages << codes(page); }, 0);
    settle();
    EXPECT_EQ(pages, (QStringList{"11 12", ""}));
}

TEST_F(Maximo_Data, every_classification_has_a_route) {
    // Each case holds a code, the text for its direct parent and the route from the root down to
    // the node. For x the walk goes up to y and stops where x would come again, which gives "Y,
    // X"; for orphan it stops at the node itself.
    const std::array<const char*, 3> cases[] = {
        {"1111", "(111) Pala", "Raíz, Rotor, Pala, Punta"},
        {"11", "(1) Raíz", "Raíz, Rotor"},
        {"1", "", "Raíz"},
        {"orphan", "", "Huérfano"},
        {"x", "(y) Y", "Y, X"},
    };
    for (const auto& [code, parent, route] : cases) {
        EXPECT_EQ(DAO_Clasification::Get_Route_Absolute(classification(code)), parent);
        EXPECT_EQ(DAO_Clasification::Get_Route_Absolute_With_Node(classification(code)), route);
    }
}

TEST_F(Maximo_Data, the_location_tree_keeps_branches_and_sites_apart) {
    using namespace DAO_Location;
    EXPECT_EQ(codes(Get_Nodes()), "A.B A.BC");
    // A.BC.T also begins with the text A.B, so a plain comparison of prefixes would let it in.
    EXPECT_EQ(codes(Get_All_Level_Leafs(location("A.B"))), "A.B.T A.B.T.G");
    EXPECT_EQ(Get_Number_Leafs_SecondLevel(location("A.B")), 2);
    // Of the two rows with the code C.2, the one with the lower id is kept.
    EXPECT_EQ(Get_All_Locations().at("C.2").Description, "Two");

    QStringList pages;
    Get_Leafs(location("A.B"), [&](const Nodes& page, int) { pages << codes(page); }, 0);
    settle();
    EXPECT_EQ(pages, (QStringList{"A.B.T", ""}));
}

TEST_F(Maximo_Data, every_location_has_a_route) {
    // The route leaves out the location itself. Z.T has none, because the row its Parentid points
    // to belongs to another site, and C.1 ends after "Two", where the loop would lead back to it.
    const std::pair<const char*, const char*> cases[] = {
        {"A.B.T.G", "Farm >> Turbine"}, {"A.B.T", "Farm"}, {"A.B", ""}, {"Z.T", ""}, {"C.1", "Two"}};
    for (const auto& [code, route] : cases)
        EXPECT_EQ(DAO_Location::Get_Route_Absolute(location(code)), route);

    // The ancestor passed as second argument is where the route begins, and it is part of it.
    EXPECT_EQ(DAO_Location::Get_Route_Absolute_By_Parent(location("A.B.T.G"), location("A.B")), "Farm >> Turbine");
    EXPECT_EQ(DAO_Location::Get_Route_Absolute_By_Parent(location("A.B.T"), location("A.B")), "Farm");
}
