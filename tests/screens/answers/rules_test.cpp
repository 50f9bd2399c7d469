/*
 * Checks, without any screen, how typed text becomes a number and which answer of a double row
 * takes it. Text is first read against a row, which gives a rounded reading or none. That reading
 * is then used to tell whether the colour would change and to build the next row, and the row
 * passed in serves as the state before.
 */
#include "core/shared.h"
#include "core/words.h"
#include "modules/checklists/rows/colours.h"
#include "screens/checklists/answers/entry/numeric_entry.h"
#include "support/checklists/sample_checklist.h"
#include "support/device/test_device.h"

#include <gtest/gtest.h>

namespace {

/// Green from 0 to 10 and blue from 90 to 99; a second answer is yellow from 0 to 10.
DO_CLD_Answer_Row double_measure(const QString& answers) {
    DO_CLD_Answer_Row row = Sample::question("R");
    row.Question_row_screen_type_uid = Shared::Question_Row_Screen_Doble_Uid;
    row.Question_category_subtype_uid = Shared::Question_Category_Substype_Uid_Two_Decimal;
    row.Category_green_1 = row.Category_yellow_2 = Sample::ranges({{"0", "10"}});
    row.Category_blue_1 = Sample::ranges({{"90", "99"}});
    row.Category_red_1 = "[]";
    // The text holds value and colour of the first answer, then of the second, parted by blanks.
    // Absent parts come out empty, so "95 blue" leaves the second answer blank.
    row.Answer_value_1 = answers.section(' ', 0, 0);
    row.Answer_category_1 = answers.section(' ', 1, 1);
    row.Answer_value_2 = answers.section(' ', 2, 2);
    row.Answer_category_2 = answers.section(' ', 3, 3);
    return row;
}

} // namespace

TEST(A_Typed_Number, is_rounded_coloured_and_given_to_the_right_answer_of_a_double_row) {
    const Test_Device device;
    // A first answer in red sends the number to the second: with "20 red 25 red" a 6 becomes the
    // second answer in yellow, and asks because that was red. With "95 blue" it replaces the first
    // instead, and the preset is empty.
    const struct {
        QString before, preset, typed, after;
        bool asks;
    } cases[] = {
        {"", "", "3.145", "3.14 green", false},
        {"2 green", "2", "3.155", "3.16 green", false},
        {"20 red 5 yellow", "5", "6", "20 red 6 yellow", false},
        {"20 red 25 red", "25", "6", "20 red 6 yellow", true},
        {"95 blue", "", "6", "6 green", true},
    };
    for (const auto& [before, preset, typed, after, asks] : cases) {
        SCOPED_TRACE(before.toStdString());
        const DO_CLD_Answer_Row row = double_measure(before);
        const auto reading = Numeric_Entry::read(row, typed).value();
        const DO_CLD_Answer_Row next = Numeric_Entry::answered(row, reading);
        const QStringList answers{next.Answer_value_1, next.Answer_category_1, next.Answer_value_2,
                                  next.Answer_category_2};

        EXPECT_EQ(Numeric_Entry::preset(row).value, preset);
        EXPECT_EQ(Numeric_Entry::changes_colour(row, reading), asks);
        // Empty second answers leave blanks at the end of the joined text, hence the trimming.
        EXPECT_EQ(answers.join(' ').trimmed(), after);
    }
}

TEST(A_Typed_Number, takes_the_decimal_separator_of_the_language_and_is_rounded_even_to_a_whole_number) {
    const Test_Device device;
    DO_CLD_Answer_Row whole = double_measure("");
    whole.Question_category_subtype_uid = Shared::Question_Category_Substype_Uid_Integer;
    // An empty value means that the text is refused. Spanish takes a comma or a point, but not two
    // commas; English takes the point alone. Halves go to the even neighbour, so 7.5 gives 8 and
    // 6,5 gives 6.
    const struct {
        const char* language;
        DO_CLD_Answer_Row row;
        QString typed, value;
    } cases[] = {
        {"es_ES", double_measure(""), "3,145", "3.14"},
        {"es_ES", double_measure(""), "3.15", "3.15"},
        {"es_ES", double_measure(""), "3,1,5", ""},
        {"en_US", double_measure(""), "3,15", ""},
        {"en_US", double_measure(""), "3.155", "3.16"},
        {"en_US", whole, "7.5", "8"},
        {"es_ES", whole, "6,5", "6"},
    };
    for (const auto& [language, row, typed, value] : cases) {
        LocalizationManager::SetLang(language);
        const auto reading = Numeric_Entry::read(row, typed);
        EXPECT_EQ(reading ? reading->value : "", value) << language << ' ' << typed.toStdString();
    }
}
