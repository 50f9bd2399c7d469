/*
 * Compares the results of the Data_Tools helpers with fixed texts and numbers, and does the same
 * for Html::escaped. The tests start in Spanish, with a decimal comma, and some switch to en_US on
 * the way. Their cases lean on the edges: null against empty text, a limit that falls inside a
 * character, and fractions that do not come out even.
 */
#include "core/data_tools.h"
#include "core/words.h"
#include "support/device/test_device.h"

#include <gtest/gtest.h>

using namespace Data_Tools;
using enum Shared::modules;

// GoogleTest builds this anew for each test. The tests count on it: one ends in en_US, and a later
// one expects the Spanish comma without setting a language.
struct Tools : testing::Test {
    Test_Device device;
};

TEST_F(Tools, an_address_names_its_module) {
    // No single word decides: "common" appears in the addresses of three modules, and "alarm"
    // under "repository" still gives REP.
    const std::pair<const char*, Shared::modules> cases[] = {
        {"https://x/kel/common/user/login", COM},     {"https://x/common/mail/send/mail_ds", EMAIL},
        {"https://x/kel/repository/alarm/list", REP}, {"https://x/kel/common/alarms", ALM},
        {"https://x/kel/Checklist/list", OTHER},
    };
    for (const auto& [url, module] : cases)
        EXPECT_EQ(Get_Module_From_Url(url), module) << url;
}

TEST_F(Tools, labels_are_words_and_empty_for_anything_unknown) {
    EXPECT_EQ(Get_Alerta_By_Module(OC), "Operaciones críticas");
    EXPECT_EQ(Get_Description_By_Module(ALM), "");
    EXPECT_EQ(Get_Feedback_Text_By_Type("DO_OC_Report_Row", true), "Paso de la operación");
    // The flag matters as much as the key: the key that has a label with true has none with false.
    EXPECT_EQ(Get_Feedback_Text_By_Type("DO_OC_Report_Row", false), "");
    EXPECT_EQ(Get_Text_From_Structure_Element("machine_template"), "Tecnología desconocida");
    EXPECT_EQ(Get_Text_From_Structure_Element("subsystem_template"), "Subsistema desconocido");
}

TEST_F(Tools, batches_keep_the_order) {
    using Groups = std::vector<std::vector<int>>;
    EXPECT_EQ(Batch(std::vector{1, 2, 3, 4, 5}, 2), (Groups{{1, 2}, {3, 4}, {5}}));
    // A size of 0 cannot divide the list, so it stays whole in one group.
    EXPECT_EQ(Batch(std::vector{1, 2, 3}, 0), (Groups{{1, 2, 3}}));
    // An empty list gives no groups, not one empty group.
    EXPECT_EQ(Batch(std::vector<int>{}, 2), Groups{});
}

TEST_F(Tools, hours_and_minutes_become_decimal_hours_in_either_language) {
    // An empty field counts as zero, and minutes may reach 60 or more: 90 alone are 1.5 hours. A
    // result below one hour loses its leading zero, but zero itself stays "0".
    const std::array<const char*, 3> cases[] = {
        {"2", "30", "2.5"}, {"2", "20", "2.3333333"}, {"0", "45", ".75"}, {"", "1", ".01666667"},
        {"2", "", "2"},     {"", "0", "0"},           {"2", "60", "3"},   {"", "90", "1.5"},
    };
    // The decimal is written with a point in both languages, unlike the texts made for display.
    for (const char* language : {"es_ES", "en_US"}) {
        LocalizationManager::SetLang(language);
        for (const auto& [hours, minutes, decimal] : cases)
            EXPECT_EQ(HourMin_To_DecimalHour(hours, minutes), decimal) << hours << " h " << minutes;
    }
    EXPECT_EQ(HourMin_To_DecimalHour("2", "x"), std::nullopt);
}

TEST_F(Tools, decimal_hours_give_back_the_minutes_that_were_typed) {
    // The stored fraction is rounded, so the way back has to round too: 20 minutes become
    // 2.3333333, and .3333333 × 60 is 19.999998, which must still give "20". Zero hours are tried
    // as well because their text starts with the point.
    for (int minutes = 0; minutes < 60; ++minutes) {
        const QString typed = QString::number(minutes);
        EXPECT_EQ(DecimalHour_To_HourMin(*HourMin_To_DecimalHour("2", typed), '.')->minutes, typed);
        EXPECT_EQ(DecimalHour_To_HourMin(*HourMin_To_DecimalHour("0", typed), '.')->minutes, typed);
    }
    EXPECT_EQ(DecimalHour_To_HourMin("2,33", ','), (Hours_And_Minutes{"2", "19,8"}));
    // The same .33 of an hour is 19.8 minutes, but without a whole hour in front the minutes come
    // back cut to 19.
    EXPECT_EQ(DecimalHour_To_HourMin(".33", '.'), (Hours_And_Minutes{"0", "19"}));
    EXPECT_EQ(DecimalHour_To_HourMin("2.x", '.'), std::nullopt);
    LocalizationManager::SetLang("en_US");
    EXPECT_EQ(DecimalHour_To_HourMin("2.33", '.'), (Hours_And_Minutes{"2", "19.8"}));
}

TEST_F(Tools, numbers_and_sizes_as_text) {
    // The decimals are cut, not rounded, as 2.339 would round to 2.34; what follows a second point
    // is dropped.
    EXPECT_EQ(String_To_StringFloat("2.339.1"), "2.33");
    // A text that starts with the point gets its zero and keeps its three decimals.
    EXPECT_EQ(String_To_StringFloat(".339"), "0.339");
    EXPECT_EQ(StringFloat_To_String(".5"), "0,5");
    EXPECT_TRUE(StringFloat_To_String(QString()).isNull());
    // The sign is dropped and the leading digits are kept.
    EXPECT_EQ(takeNDigits(-12345, 3), 123);
    // 1536 bytes are 1.5 KB, shown here without the fraction. Get_Bytes_Correct_String below keeps
    // two decimals: 1,300,000 / 1,048,576 is 1.2398, shown as 1,24.
    EXPECT_EQ(Get_Formated_Data_From_Bytes(1536), "1 KB");
    // TB is the largest unit, so the number grows past 1023 instead of moving to another.
    EXPECT_EQ(Get_Formated_Data_From_Bytes(1LL << 50), "1024 TB");
    EXPECT_EQ(Get_Bytes_Correct_String(1023), "1023 B");
    EXPECT_EQ(Get_Bytes_Correct_String(1'300'000), "1,24 MB");
}

TEST_F(Tools, a_stored_number_is_shown_with_the_separator_of_the_language) {
    EXPECT_EQ(shown_number("0.6"), "0,6");
    EXPECT_EQ(shown_number("-0.25"), "-0,25");
    // Anything but a plain decimal number comes back untouched, so codes and versions keep their
    // points.
    for (const char* text : {"7", "N/A", "1.2.3", "v1.5", "L-77", ""})
        EXPECT_EQ(shown_number(text), text);
    LocalizationManager::SetLang("en_US");
    EXPECT_EQ(shown_number("0.6"), "0.6");
}

TEST_F(Tools, texts_are_cut_padded_and_stripped) {
    const QString ellipsis = "<color=#FF0000> [...] </color>";
    EXPECT_EQ(CheckTextLength("abcdef", 6), "abcdef");
    EXPECT_EQ(CheckTextLength("abcdefg", 6), "abcdef" + ellipsis);
    // Line breaks lower the limit: this text has 30 characters, well under 120, yet is cut to 20,
    // the 6 up to the third break and 14 of the x.
    EXPECT_EQ(CheckTextLength("a\nb\nc\n" + QString(24, 'x'), 120), "a\nb\nc\n" + QString(14, 'x') + ellipsis);
    EXPECT_TRUE(CheckTextLength(QString(), 6).isNull());
    // A text over the limit is cut to one less than it, while one of exactly that length stays
    // whole.
    EXPECT_EQ(Substring_text("abcde", 4), "abc");
    EXPECT_EQ(Substring_text("abcd", 4), "abcd");
    // The cut is counted on the raw text, 6 characters up to the second "<", and what is kept is
    // made literal afterwards. The other order could cut through an escape.
    EXPECT_EQ(CheckTextLength("<b>no</b>", 6), Markup::literal("<b>no<") + ellipsis) << "the text stays plain";
    EXPECT_EQ(Get_Complete_Wororder_Format_Date("12345"), "0000012345");
    EXPECT_EQ(RemoveTildes("Señal eléctrica"), "Senal electrica");
}

// Lengths count UTF-16 units, as QString does. A limit that falls inside a character moves back to
// its start: "abc" and the wrench are 5 units, so a limit of 4 keeps "abc".
TEST_F(Tools, a_cut_keeps_whole_characters) {
    const QString wrench = "🔧";                // two units
    const QString accent = "e\u0301";           // an e and its accent
    const QString worker = "👷🏽‍♀️"; // seven units, one character
    const struct {
        QString text;
        qsizetype length;
        QString kept;
    } cases[] = {
        {"abc" + wrench, 4, "abc"},
        {"abc" + wrench, 5, "abc" + wrench},
        {"ab" + accent + "x", 3, "ab"},
        {"ab" + accent + "x", 4, "ab" + accent},
        {"a" + worker + "b", 7, "a"},
        {"a" + worker + "b", 8, "a" + worker},
        {"abc", 3, "abc"},
        {"abc", 0, ""},
    };
    for (const auto& [text, length, kept] : cases)
        EXPECT_EQ(left_whole(text, length), kept) << text.toStdString() << " to " << length;

    // The text has 201 units, so the cut is due at 199, between the two units of the wrench, and
    // moves back to 198.
    EXPECT_EQ(Substring_text(QString(198, 'x') + wrench + "y", 200), QString(198, 'x'));
    const QString mark = "<color=#FF0000> [...] </color>";
    EXPECT_EQ(CheckTextLength("L-7777777" + wrench, 10), "L-7777777" + mark);
    EXPECT_EQ(CheckTextLength(QString(119, 'x') + accent, 120), QString(119, 'x') + mark);
    // The limit lowered by the line breaks is 20; the wrench takes up units 20 and 21, so 19 are
    // kept.
    EXPECT_EQ(CheckTextLength("a\nb\nc\n" + QString(13, 'x') + wrench, 120), "a\nb\nc\n" + QString(13, 'x') + mark);

    EXPECT_EQ(without_last_character("fichero" + wrench), "fichero");
    EXPECT_EQ(without_last_character("caf" + accent), "caf");
    EXPECT_EQ(without_last_character("x]"), "x");
    EXPECT_TRUE(without_last_character(QString()).isNull());
}

TEST_F(Tools, files_get_a_media_type_and_a_digest) {
    // The extension is matched in either case and with or without its dot; one that is not known
    // gets the general binary type.
    const std::pair<const char*, const char*> cases[] = {
        {"PDF", "application/pdf"},
        {".zip", "application/x-zip-compressed"},
        {"odt", "application/vnd.oasis.opendocument.text"},
        {"RTF", "application/rtf"},
        {"webp", "application/octet-stream"},
        {"nothing", "application/octet-stream"},
        {"", "application/octet-stream"},
    };
    for (const auto& [extension, type] : cases)
        EXPECT_EQ(GetMimeType(extension), type) << extension;

    EXPECT_EQ(GetMd5Hash(QByteArray("abc")), "900150983cd24fb0d6963f7d28e17f72");
    // The digest is made in lower case but compared without regard to case.
    EXPECT_TRUE(VerifyMd5Hash("abc", "900150983CD24FB0D6963F7D28E17F72"));
}

TEST(Html, escapes_what_could_open_a_tag_an_entity_or_close_an_attribute) {
    // The ampersands that the escapes bring in must not be escaped again, or "<" would end as
    // "&amp;lt;".
    EXPECT_EQ(Html::escaped(u"<b onclick=\"x('y')\">T&T</b> ñ"),
              "&lt;b onclick=&quot;x(&#39;y&#39;)&quot;&gt;T&amp;T&lt;/b&gt; ñ");
    EXPECT_EQ(Html::escaped(u"&amp;"), "&amp;amp;"); // never taken for one already escaped
}
