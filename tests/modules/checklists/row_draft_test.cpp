/*
 * Puts answers into a Row_Draft and checks the value, colour and comment that come out. read()
 * turns a slot, a source and a text into an optional entry and leaves the draft as it was; take()
 * then writes that entry into the draft's row. changes_colour() and asks_before() judge an entry
 * against what the draft holds, so they are called between the two. The case tables flatten an
 * answer to "value colour" and write "nothing" for a text that read() refuses.
 */
#include "modules/checklists/rules/row_draft.h"

#include "core/shared_identifiers.h"
#include "core/words.h"
#include "support/checklists/sample_checklist.h"
#include "support/device/test_device.h"

#include <gtest/gtest.h>

namespace {

using enum Row_Draft::Slot;
using enum Row_Draft::Source;
using Answer = Row_Draft::Answer;

/// With two decimals: green up to 10 and yellow up to 20; for a second answer, green up to 5.
DO_CLD_Answer_Row measurement(const QString& layout = Shared::Question_Row_Screen_Doble_Uid) {
    DO_CLD_Answer_Row row = Sample::question("R");
    row.Question_row_screen_type_uid = layout;
    row.Question_category_subtype_uid = Shared::Question_Category_Substype_Uid_Two_Decimal;
    row.Category_green_1 = Sample::ranges({{"0", "10"}});
    row.Category_yellow_1 = Sample::ranges({{"10.01", "20"}});
    row.Category_green_2 = Sample::ranges({{"0", "5"}});
    // No red range is given, yet 30 must come out red: a number outside the green and yellow
    // ranges is red by default.
    row.Category_red_1 = row.Category_blue_1 = row.Category_white_1 = "[]";
    return row;
}

Row_Draft wrong_then_corrected() {
    DO_CLD_Answer_Row row = measurement();
    row.Answer_value_1 = "30";
    row.Answer_category_1 = "red";
    // 4 lies in the second answer's green range, 0 to 5, but a second answer that is in range
    // counts as yellow, not green.
    row.Answer_value_2 = "4";
    row.Answer_category_2 = "yellow";
    row.Answer_comment = "Tightened";
    return Row_Draft(row);
}

QString written(const Answer& answer) {
    // Trimming turns an answer with neither value nor colour into "" instead of a lone space.
    return (answer.value + ' ' + answer.colour).trimmed();
}

struct Row_Drafts : testing::Test {
    Test_Device device;
};

// The number is rounded before it is coloured: 20.004 is above 20, but it becomes 20.00 and so is
// not red. 0.125 gives 0.12, so a tie is not simply rounded up. 15 lies in the yellow range of the
// first answer, which the double layout turns into green and the dependant's layout leaves yellow.
TEST_F(Row_Drafts, a_number_is_rounded_and_coloured_for_its_slot) {
    const Row_Draft twice(measurement());
    const Row_Draft dependant(measurement(Shared::Question_Row_Screen_Simple_D_Uid));
    const struct {
        const Row_Draft& draft;
        Row_Draft::Slot slot;
        QString typed, expected;
    } cases[] = {
        {twice, first, "3.14159", "3.14 green"}, {twice, first, "0.125", "0.12 green"},
        {twice, first, "15", "15 green"},        {twice, first, "20.004", "20.00 green"},
        {twice, first, "20.01", "20.01 red"},    {twice, second, "4", "4 yellow"},
        {twice, second, "7", "7 red"},           {dependant, first, "15", "15 yellow"},
        {twice, first, "-", "nothing"},          {twice, first, "", "nothing"},
    };
    for (const auto& [draft, slot, typed, expected] : cases) {
        const auto entry = draft.read(slot, number, typed);
        EXPECT_EQ(entry ? written(entry->answer) : "nothing", expected) << typed.toStdString();
    }
}

TEST_F(Row_Drafts, a_change_of_colour_takes_with_it_what_belonged_to_the_old_one) {
    // The last field reads "first|second|comment". From red to 40 nothing is lost, as 40 is red
    // too; 5 is green, so "5 green||" says that the second answer and the comment are both
    // emptied. A new colour in the second slot leaves the first answer alone and empties only the
    // comment.
    const struct {
        Row_Draft::Slot slot;
        Row_Draft::Source source;
        QString text;
        bool asks;
        QString left;
    } cases[] = {
        {first, number, "40", false, "40 red|4 yellow|Tightened"},
        {second, number, "3", false, "30 red|3 yellow|Tightened"},
        {first, number, "5", true, "5 green||"},
        {first, button, "N/A", true, "N/A white||"},
        {second, number, "9", true, "30 red|9 red|"},
        {second, button, "Pendiente", true, "30 red|Pendiente blue|"},
    };
    for (const auto& [slot, source, text, asks, left] : cases) {
        Row_Draft draft = wrong_then_corrected();
        // value() throws when read() gives nothing, so a case whose text is refused fails here and
        // does not pass unnoticed.
        const auto entry = draft.read(slot, source, text).value();
        // Asked before take(), which overwrites the very colour that the entry is compared with.
        EXPECT_EQ(draft.changes_colour(entry), asks) << text.toStdString();
        draft.take(entry);
        EXPECT_EQ(written(draft.answer(first)) + '|' + written(draft.answer(second)) + '|' + draft.row().Answer_comment,
                  left);
    }
}

TEST_F(Row_Drafts, she_is_asked_before_a_change_of_colour_only_when_it_loses_a_kept_answer_or_her_comment) {
    // In the editor she has measured 30 (red), or 30 and then 4 (yellow); the table keeps what it held before.
    const struct {
        const char* kept;    ///< "first second", as the table holds it
        const char* working; ///< the same, in the editor
        const char* comment;
        Row_Draft::Slot slot;
        const char* typed;
        bool asks;
    } cases[] = {
        {"", "30", "", first, "5", false},           // a new answer, a new colour, nothing to lose
        {"", "30", "Tightened", first, "5", true},   // her comment goes with it
        {"", "30", "  ", first, "5", false},         // spaces are no comment
        {"", "30", "Tightened", first, "40", false}, // the same colour keeps the comment
        {"30", "30", "", first, "5", true},          // the kept answer goes
        {"30", "30", "", first, "40", false},        // a kept answer of the same colour is only corrected
        {"5", "30", "", first, "8", false},          // the kept one had gone already
        {"30 4", "30 4", "", second, "9", true},     // the kept second answer goes
        {"30 4", "25 4", "", first, "5", true},      // a new first takes the kept second with it
        {"", "30 4", "", second, "9", false},        // a second answer of this edit alone
        {"30 4", "30 9", "", second, "3", false},    // the kept second had gone already
    };
    for (const auto& [kept, working, comment, slot, typed, asks] : cases) {
        // Builds a row by replaying the numbers through a draft, so that their colours come from
        // the same rules as in use.
        const auto answered = [](const QString& values) {
            Row_Draft draft(measurement());
            // Without SkipEmptyParts an empty text would split into one empty part, which read()
            // refuses and value() would throw on. With it, "" leaves the row unanswered.
            const QStringList numbers = values.split(' ', Qt::SkipEmptyParts);
            // The first answer has to be taken before the second, since a first answer that
            // changes colour empties the second.
            for (qsizetype i = 0; i < numbers.size(); ++i)
                draft.take(draft.read(i == 0 ? first : second, number, numbers[i]).value());
            return draft.row();
        };
        DO_CLD_Answer_Row row = answered(working);
        // Set after the replay, because taking an answer of another colour would empty it. The
        // kept row has no comment, so only the working one counts here.
        row.Answer_comment = comment;
        // The first argument is the row being edited and the second the row as stored. With "30 4"
        // stored, "25 4" in the editor and 5 typed, red turns to green and the stored second
        // answer 4 would be lost, so she is asked.
        const Row_Draft draft(row, answered(kept));
        const auto entry = draft.read(slot, number, typed).value();
        EXPECT_EQ(draft.asks_before(entry), asks) << kept << " | " << working << " | " << comment << " + " << typed;
    }
}

TEST_F(Row_Drafts, a_fixed_first_answer_that_is_wrong_stays_first_and_spares_the_second) {
    DO_CLD_Answer_Row row = wrong_then_corrected().row();
    // Replaces the range 10.01 to 20 by a fixed text. The first answer goes from red to yellow
    // when the button is read, and still the second answer stays, unlike with a change to green or
    // white.
    row.Category_yellow_1 = Sample::ranges({{"N/A"}});
    Row_Draft draft(row);

    draft.take(draft.read(first, button, "N/A").value());

    EXPECT_EQ(written(draft.answer(first)), "N/A yellow");
    EXPECT_EQ(written(draft.answer(second)), "4 yellow");
}

TEST_F(Row_Drafts, a_cleared_answer_cannot_be_accepted) {
    for (const auto slot : {first, second}) {
        Row_Draft draft = wrong_then_corrected();
        ASSERT_TRUE(draft.has_colours());
        draft.clear(slot);
        EXPECT_FALSE(draft.has_colours());
        // Holds for both slots: clearing the second empties it directly, and clearing the first
        // takes the second with it.
        EXPECT_EQ(written(draft.answer(second)), "");
    }
}

TEST_F(Row_Drafts, a_wrong_code_becomes_the_comment_only_when_it_is_taken) {
    DO_CLD_Answer_Row row = Sample::question("R");
    row.Question_type_uid = Shared::Question_Type_QR_Uid;
    row.Serial_number = "SN-1";
    row.Answer_comment = "Seen";
    Row_Draft draft(row);

    draft.take(draft.read(first, scan, "SN-1").value());
    // Read while "OK" is already in the draft: the entry carries its new comment with it, and the
    // next two checks show that neither the answer nor "Seen" has been touched yet.
    const auto mismatch = draft.read(first, scan, "SN-2").value();
    EXPECT_EQ(written(draft.answer(first)), "OK green");
    EXPECT_EQ(draft.row().Answer_comment, "Seen");

    draft.take(mismatch);
    EXPECT_EQ(written(draft.answer(first)), "NO OK red");
    // The code that did not match the serial number replaces the earlier comment.
    EXPECT_EQ(draft.row().Answer_comment, "SN-2");

    // A mismatch is red even when the question lists no red range, so the colour does not depend
    // on that list.
    row.Category_red_1 = "[]";
    EXPECT_EQ(written(Row_Draft(row).read(first, scan, "SN-2").value().answer), "NO OK red");
}

// A comma in English is refused, not taken as a thousands separator: "1,500" gives nothing,
// neither 1.5 nor 1500. Two separators are refused in Spanish too, even when they differ. Decimals
// are cut down only when there are too many, so "-0,5" is kept as "-0.5" and not padded; it is red
// because it lies below 0.
TEST_F(Row_Drafts, a_number_takes_the_decimal_separator_of_the_language_or_a_point_and_is_kept_with_a_point) {
    DO_CLD_Answer_Row whole = measurement();
    // A whole-number question still accepts decimals and keeps them: 7.5 is neither refused nor
    // rounded.
    whole.Question_category_subtype_uid = Shared::Question_Category_Substype_Uid_Integer;
    const Row_Draft two_decimals(measurement());
    const Row_Draft whole_numbers(whole);
    const struct {
        const char* language;
        const Row_Draft& draft;
        QString typed, expected;
    } cases[] = {
        {"es_ES", two_decimals, "3,15", "3.15 green"},  {"es_ES", two_decimals, "3.15", "3.15 green"},
        {"es_ES", two_decimals, "3,145", "3.14 green"}, {"es_ES", two_decimals, "-0,5", "-0.5 red"},
        {"es_ES", two_decimals, "3,1,5", "nothing"},    {"es_ES", two_decimals, "3,1.5", "nothing"},
        {"es_ES", two_decimals, ",", "nothing"},        {"es_ES", two_decimals, "abc", "nothing"},
        {"en_US", two_decimals, "3.15", "3.15 green"},  {"en_US", two_decimals, "3,15", "nothing"},
        {"en_US", two_decimals, "1,500", "nothing"},    {"en_US", two_decimals, "-", "nothing"},
        {"en_US", two_decimals, "", "nothing"},         {"en_US", whole_numbers, "7.5", "7.5 green"},
        {"es_ES", whole_numbers, "7,5", "7.5 green"},   {"es_ES", whole_numbers, "6.5", "6.5 green"},
        {"es_ES", whole_numbers, "25", "25 red"},
    };
    for (const auto& [language, draft, typed, expected] : cases) {
        // Both drafts were built before the loop, so the separator has to be looked up at each
        // read() and not when the draft is made.
        LocalizationManager::SetLang(language);
        const auto entry = draft.read(first, number, typed);
        EXPECT_EQ(entry ? written(entry->answer) : "nothing", expected) << language << ' ' << typed.toStdString();
    }
}

} // namespace
