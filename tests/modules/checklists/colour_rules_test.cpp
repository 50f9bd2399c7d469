/*
 * Checks how an answer gets its colour and when a dependent row applies at all. The decimal tests
 * come first because the range rules rest on exact comparison of numbers typed as text. The list
 * and range rules work on lists passed in, and run through tables of answers and expected colours;
 * the table and dependant rules also look up parents and ranges in the test database, so those
 * tests store rows before they ask.
 */
#include "core/shared_identifiers.h"
#include "core/words.h"
#include "modules/checklists/queries/tables.h"
#include "modules/checklists/rows/question_references.h"
#include "modules/checklists/rules/checklist_calculos.h"
#include "support/checklists/sample_checklist.h"
#include "support/db/test_database.h"

using namespace Checklist_Calculos;
using Sample::ranges;

namespace {

using Cases = std::vector<std::pair<QString, QString>>;

struct Checklist_Colours : Database_Test {
    Checklist_Colours() : Database_Test({Sample::install}) {}

    // Compares colours by name, and prints the answer with a failure, since all the cases of a
    // table share one line of code.
    static void expect(Response_Color (*rule)(const QString&, const Colour_Lists&), const Colour_Lists& lists,
                       const Cases& cases) {
        for (const auto& [answer, colour] : cases)
            EXPECT_EQ(Shared::to_string(rule(answer, lists)), colour) << answer.toStdString();
    }
};

TEST(Checklist_Decimal, rounds_half_to_even_in_base_ten) {
    // A tie goes to the even digit: 3.145 gives 3.14 and 3.155 gives 3.16, while 3.1451 is past
    // the tie and gives 3.15. As a binary double 2.675 lies just under the tie and would give
    // 2.67. A result of zero loses its minus sign, and missing decimals are not filled in, so "7."
    // gives 7 and not 7.00.
    const Cases cases{{"3.145", "3.14"},    {"3.155", "3.16"},    {"3.1451", "3.15"},
                      {"-2.675", "-2.68"},  {"99.995", "100.00"}, {"-0.004", "0.00"},
                      {" +03.10 ", "3.10"}, {".5", "0.5"},        {"7.", "7"}};
    for (const auto& [text, rounded] : cases)
        EXPECT_EQ(Decimal::parse(text).value().rounded(2).to_string(), rounded);
    EXPECT_EQ(Decimal::parse("2.5")->rounded(0).to_string(), "2");

    for (const char* text : {"", "-", ".", "3,15", "1.2.3", "1e3", "--1", "abc"})
        EXPECT_FALSE(Decimal::parse(text)) << text;
}

TEST(Checklist_Decimal, compares_exactly) {
    // Listed in rising order, so comparing two positions gives the expected result for each pair,
    // both ways round and with itself. As text "10" would sort before "9.9", and as doubles the
    // two values next to 0.3 would be equal.
    const QStringList rising{"-10", "-9.99", "-0.1", "0", "0.3", "0.30000000000000000001", "9.9", "10"};
    for (qsizetype a = 0; a < rising.size(); ++a) {
        for (qsizetype b = 0; b < rising.size(); ++b)
            EXPECT_TRUE((*Decimal::parse(rising[a]) <=> *Decimal::parse(rising[b])) == (a <=> b)) << a << ' ' << b;
    }
    EXPECT_TRUE(Decimal::parse("-0.0") == Decimal::parse("0"));
    EXPECT_TRUE(Decimal::parse("1.50") == Decimal::parse("01.5"));
}

TEST_F(Checklist_Colours, a_value_takes_the_colour_of_the_first_list_that_has_it) {
    const QString pending = word("txt_Sin_Completar");
    // "X" is in two lists and green wins. "second" is in green's second entry, which this rule
    // does not read, so it falls through to red, the colour of what matches nothing. Listed values
    // match in any case, but the built-in words match exactly: "N/A" is white and "n/a" is red.
    expect(Check_Response_Dot_Color,
           {.green = ranges({{"OK", "X"}, {"second"}}), .yellow = ranges({{"Fixed"}}), .red = ranges({{"X"}})},
           {{"ok", "green"},
            {"X", "green"},
            {"FIXED", "yellow"},
            {"second", "red"},
            {"N/A", "white"},
            {"n/a", "red"},
            {"", "white"},
            {pending, "blue"},
            {pending.toUpper(), "red"}});
    // Once blue and white have lists of their own, the built-in words stop counting and both turn
    // red. "Both" shows that red is tried before white.
    expect(Check_Response_Dot_Color,
           {.blue = ranges({{"Later"}}), .red = ranges({{"Both"}}), .white = ranges({{"None", "Both"}})},
           {{"later", "blue"}, {"none", "white"}, {"Both", "red"}, {pending, "red"}, {"N/A", "red"}});
}

TEST_F(Checklist_Colours, a_number_takes_the_colour_of_its_range_and_yellow_comes_first) {
    const QString pending = word("txt_Sin_Completar");
    // Here later entries are read too, but one with a bound that is no number, or with a single
    // bound, is passed over, so 30 is red. Both ends belong to the range: 10 is in green and
    // yellow and takes yellow, 20.00 is yellow and 20.01 is red.
    expect(Check_Response_InputField_Dot_Color,
           {.green = ranges({{"x", "99"}, {"30"}, {"0", "10"}}),
            .yellow = ranges({{"10", "20"}}),
            .white = ranges({{"-5", "-1"}})},
           {{"10", "yellow"},
            {"9.5", "green"},
            {"0", "green"},
            {"20.00", "yellow"},
            {"20.01", "red"},
            {"30", "red"},
            {"-1", "white"},
            {"", "white"},
            {pending, "red"}});
    // The text "null" leaves the built-in words in force, whereas the blue list left out above
    // made the pending word red.
    expect(Check_Response_InputField_Dot_Color, {.green = ranges({{"0", "10"}}), .blue = "null", .white = "null"},
           {{pending, "blue"}, {"N/A", "white"}, {"abc", "red"}});
}

TEST_F(Checklist_Colours, a_table_row_is_judged_by_the_ranges_for_the_value_of_its_parent) {
    DO_CLD_Answer_Row row = Sample::dependant("torque", "bolt");
    row.Question_row_screen_type_uid = Shared::Question_Row_Screen_Doble_D_Tabla_Uid;
    row.Dependency_model_uid = "M";
    const auto colour = [&](const QString& answer, const QString& first_colour = {}) {
        return Shared::to_string(
            Check_Response_Tabla_Type(row, answer, first_colour.isNull() ? "" : "1", first_colour));
    };
    DO_CLD_Dependency dependency;
    dependency.Dependency_uid = "D";
    // The apostrophe has to survive the lookup, which matches this text against the parent's
    // answer.
    dependency.Dependency_reference = "3/4' bolt";
    dependency.Dependency_model_uid = "M";
    dependency.Dependency_range_green_data = ranges({{"400", "450"}});
    checklist_db().Insert(dependency);
    EXPECT_EQ(colour("420"), "red") << "no parent";

    DO_CLD_Answer_Row parent = Sample::answered("bolt", Colour::green);
    checklist_db().Insert(parent);
    // The parent exists now, but its answer matches no reference. Without ranges even "N/A" is
    // red, though it is white once they are found.
    EXPECT_EQ(colour("N/A"), "red") << "no ranges for that value";

    parent.Answer_value_1 = "3/4' bolt";
    checklist_db().Update(parent);
    for (const auto& [answer, expected] : Cases{{"450", "green"},
                                                {"450.1", "red"},
                                                {"", "red"},
                                                {"abc", "red"},
                                                {"N/A", "white"},
                                                {word("txt_Sin_Completar"), "blue"}})
        EXPECT_EQ(colour(answer), expected) << answer.toStdString();

    // 420 is green by itself, and a red first answer brings it down to yellow. When the row's own
    // first category is blue, as set below, that red no longer counts.
    EXPECT_EQ(colour("420", "red"), "yellow");
    EXPECT_EQ(colour("420", "green"), "green");
    row.Answer_category_1 = Colour::blue;
    EXPECT_EQ(colour("420", "red"), "green");
}

TEST_F(Checklist_Colours, a_dependant_applies_by_its_layout_and_the_nearest_copy_of_its_parent) {
    checklist_db().Insert(Sample::answered("parent", Colour::red));
    const auto simple = Sample::dependant("simple", "parent");
    auto table = Sample::dependant("table", "parent");
    table.Question_row_screen_type_uid = Shared::Question_Row_Screen_Simple_D_Tabla_Uid;
    auto other = Sample::dependant("other", "parent");
    other.Question_row_screen_type_uid = Shared::Question_Row_Screen_Tipo_1;

    EXPECT_EQ(Excluir_Rows_Dependientes(simple), 0);
    EXPECT_EQ(Excluir_Rows_Dependientes(table), 1);
    // The stored parent is red, which lets the simple row apply, but the green copy in the same
    // list is nearer and shuts it.
    EXPECT_EQ(Excluir_Rows_Dependientes(Answer_Rows{simple, Sample::answered("parent", Colour::green)}), 1);
    EXPECT_EQ(Excluir_Rows_Dependientes(Answer_Rows{simple, table, other, Sample::question("parent")}), 2);
    // A parent found neither in the list nor in the database does not exclude the row.
    EXPECT_EQ(Excluir_Rows_Dependientes(Sample::dependant("orphan", "gone")), 0);
}

} // namespace
