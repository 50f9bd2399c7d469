/*
 * Exercises the tree in which machines are chosen: how rows become lines, how a press moves the
 * counters, what a filter hides and how the choice is split into requests. The tests build a
 * Site_Tree from rows, act on lines found by their description, and compare either the shown lines
 * with their counters or the rows that choice() hands back. A line can be found only while it is
 * shown, so a test has to unfold what lies above it or set a filter that brings it up.
 */
#include "modules/assets/sites/site_tree.h"
#include "modules/assets/sites/webrequest_location_selection.h"
#include "support/device/test_device.h"

using namespace testing;

namespace {

// Builds a row by position. The last field, the group of the machine, is the location up to its
// first dot, so "F.M.Y" belongs to "F" and "Solo" to itself. A null description is replaced by the
// location, an empty one would stay empty.
Location_Filter machine(const QString& orgid, const QString& site, const QString& location, bool chosen = false,
                        const QString& description = {}) {
    return {orgid,
            site,
            site,
            location,
            description.isNull() ? location : description,
            chosen ? "1" : "0",
            location.section('.', 0, 0)};
}

MATCHER_P(ends_in, end, "") {
    return arg.endsWith(end);
}

struct Sites : Test {
    /// The listed line of that description.
    VDO_Location_Element& line(const QString& description) const {
        for (const auto& element : tree.shown()) {
            if (element->description == description)
                return *element;
        }
        throw std::runtime_error("Not listed: " + description.toStdString());
    }

    // Writes each shown line as its description, the chosen machines below it and their total, as
    // in "A 2/3".
    QStringList lines() const {
        QStringList texts;
        for (const auto& element : tree.shown())
            texts << QString("%1 %2/%3")
                         .arg(element->description)
                         .arg(element->children_selected)
                         .arg(element->children_number);
        return texts;
    }

    // Each pass opens the lines that the pass before brought up: organisations, sites, then
    // groups. Machines are the fourth level and have nothing to unfold.
    void unfold_all() {
        for (int level = 0; level < 3; ++level) {
            for (const auto& element : tree.shown())
                tree.set_unfolded(*element, true);
        }
    }

    void press(const QString& description) { tree.select(line(description), !line(description).selected); }

    QStringList chosen() const {
        QStringList locations;
        for (const Location_Filter& row : tree.choice()) {
            if (row.is_chosen())
                locations << row.location;
        }
        return locations;
    }

    // Declared before the tree, so it is built first and destroyed last.
    Test_Device device;
    Site_Tree tree;
};

TEST_F(Sites, known_organisations_lead_and_no_machine_merges_with_another) {
    // PV leads although it arrives after the others, while the unknown ZZ and YY keep their order
    // of arrival.
    tree = Site_Tree({machine("WIND", "S", "F.M.Y"), machine("ZZ", "S", "G.1"), machine("WIND", "S", "F.M.X", true),
                      machine("YY", "S", "H.1"), machine("PV", "T", "Solo"), machine("ZZ", "R", "K.1")},
                     false);
    EXPECT_THAT(lines(),
                ElementsAre(ends_in("(PV) 0/1"), ends_in("(WIND) 1/2"), ends_in("(ZZ) 0/2"), ends_in("(YY) 0/1")));

    unfold_all();
    QSet<QString> identifiers;
    for (const auto& element : tree.shown())
        identifiers << element->GetId();
    // Four organisations, five sites, five groups and six machines. Site S occurs under three
    // organisations, so an identifier made from the site alone would give a smaller set.
    EXPECT_EQ(identifiers.size(), 4 + 5 + 5 + 6);
    // The false passed to the constructor means that a row arriving chosen does not count as
    // downloaded; with true, as in the counter test, it does.
    EXPECT_FALSE(line("F.M.X").downloaded);

    // One machine is chosen already, and the toggle completes the choice instead of clearing it.
    tree.Toggle_All();
    EXPECT_THAT(chosen(), ElementsAre("Solo", "F.M.X", "F.M.Y", "K.1", "G.1", "H.1"));
}

TEST_F(Sites, a_machine_comes_back_by_the_code_of_its_group) {
    // A code outside the four known ones is handed back as OTROS, while its line still shows the
    // code the server sent. Upper and lower case differ: "wind" is not WIND.
    const std::pair<QString, QString> cases[] = {
        {"WIND", "WIND"}, {"PV", "PV"},      {"GD", "GD"},  {"BESS", "BESS"},
        {"ZZ", "OTROS"},  {"wind", "OTROS"}, {"", "OTROS"}, {"OTROS", "OTROS"},
    };
    for (const auto& [server, handed_back] : cases) {
        tree = Site_Tree({machine(server, "S", "F.M", true)}, false);
        EXPECT_THAT(lines(), ElementsAre(ends_in("(" + server + ") 1/1")));
        const Locations choice = tree.choice();
        ASSERT_EQ(choice.size(), 1u);
        EXPECT_EQ(choice[0].orgid, handed_back) << server.toStdString();
        EXPECT_EQ(choice[0].location, "F.M");
        EXPECT_TRUE(choice[0].is_chosen());
    }
}

TEST_F(Sites, every_counter_follows_the_machines_below_it) {
    tree = Site_Tree({machine("WIND", "S", "A.1", true), machine("WIND", "S", "A.2"), machine("WIND", "S", "A.3"),
                      machine("WIND", "S", "B.1", true)},
                     true);
    unfold_all();
    EXPECT_TRUE(line("A").downloaded);
    EXPECT_FALSE(line("A.2").downloaded);

    press("B");
    EXPECT_FALSE(tree.has_changed()) << "the first press chooses, also what arrived chosen";
    press("A");
    EXPECT_TRUE(tree.all_selected());
    press("A.2");
    EXPECT_THAT(lines(), IsSupersetOf({"Eólica (WIND) 3/4", "S 3/4", "A 2/3", "B 1/1"}));
    // A is at 2/3 but still marked as selected, so this press clears it instead of adding A.2
    // again. B.1 lies outside A and stays.
    press("A");
    EXPECT_THAT(chosen(), ElementsAre("B.1"));
    EXPECT_EQ(tree.chosen_count(), 1);
    EXPECT_TRUE(tree.has_changed());

    // Folding S also folds what is below it: opened again, it shows A and B without their
    // machines, and the counters are kept.
    tree.set_unfolded(line("S"), false);
    tree.set_unfolded(line("S"), true);
    EXPECT_THAT(lines(), ElementsAre("Eólica (WIND) 1/4", "S 1/4", "A 0/3", "B 1/1"));
}

TEST_F(Sites, a_filter_narrows_the_list_and_never_the_choice) {
    tree = Site_Tree({machine("WIND", "S", "A.1", false, "Águila 1"), machine("WIND", "S", "A.2", false, "Luna"),
                      machine("WIND", "S", "B.1", true, "Roble"), machine("WIND", "T", "C.1", false, "aguila 2")},
                     false);
    // Neither case nor accents matter: both "Águila 1" and "aguila 2" match. The counters still
    // include hidden machines, so S shows 1/3 for A.1, A.2 and B.1 although A.1 alone passes the
    // filter.
    tree.filter("ÁGUILA");
    EXPECT_THAT(lines(), ElementsAre(_, "S 1/3", "A 0/2", "Águila 1 0/1", "T 0/1", "C 0/1", "aguila 2 0/1"));

    tree.Toggle_Element_Filtered(line("S"));
    EXPECT_THAT(chosen(), ElementsAre("A.1", "B.1"));
    // A.1 is chosen and C.1 is not, so the first toggle completes the filtered machines and the
    // second clears them. B.1 is hidden and keeps its mark through both.
    tree.Toggle_All_Filtered();
    EXPECT_THAT(chosen(), ElementsAre("A.1", "B.1", "C.1"));
    tree.Toggle_All_Filtered();
    EXPECT_THAT(chosen(), ElementsAre("B.1"));
    // Unlike the filtered toggles, this one reaches the hidden machines below S too, and so takes
    // in A.2.
    tree.Toggle_Element_All(line("S"));
    EXPECT_THAT(chosen(), ElementsAre("A.1", "A.2", "B.1"));
    tree.Toggle_Element_All(line("S"));
    EXPECT_THAT(chosen(), IsEmpty());

    tree.filter("nada");
    EXPECT_THAT(lines(), IsEmpty());
    // A blank filter counts as none, so the single organisation line is back.
    tree.filter(" ");
    EXPECT_THAT(lines(), SizeIs(1));
}

TEST_F(Sites, the_choice_goes_in_pages_of_200) {
    // The sizes lie on both sides of a full page: 201 leaves one machine for a second page, while
    // 400 ends with its second page and adds no empty third.
    const std::pair<int, std::vector<int>> cases[] = {{1, {1}}, {200, {200}}, {201, {200, 1}}, {400, {200, 200}}};
    for (const auto& [machines, expected] : cases) {
        WebRequest_Location_Selection request(Locations(machines, machine("WIND", "S1", "A.T01", true)), "P", "u");
        std::vector<int> sizes;
        for (;; request.Request_Next_Page()) {
            // Each machine is written as location, site and mark, so counting that text counts the
            // machines on the page.
            sizes.push_back(int(request.JSON.count("A.T01-S1-1")));
            // The mark of the last package has to agree with HasMoreData() on every page, since it
            // ends the series.
            EXPECT_EQ(request.JSON.endsWith(R"(1","last_package":true})"), !request.HasMoreData({}));
            if (!request.HasMoreData({}))
                break;
        }
        EXPECT_EQ(sizes, expected);
    }
}

} // namespace
