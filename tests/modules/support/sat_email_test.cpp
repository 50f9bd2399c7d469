/*
 * Checks how the mail for a support request is built: its subject, the words for coded values, and
 * a template whose placeholders are filled with escaped text.
 */
#include "modules/support/rules/sat_email.h"

#include <gtest/gtest.h>

namespace {

// The title itself contains a placeholder, which must stay as text: values are not searched again.
// Names without a value, such as unknown, are left standing.
TEST(SAT_Email, fills_each_placeholder_once_with_escaped_text) {
    const QString html = R"(<p>{{report_title}}</p><a href="x?u={{report_uid}}">{{unknown}}</a>)";
    EXPECT_EQ(SAT_Email::fill(html, {{"report_title", "{{report_uid}} <i>"}, {"report_uid", R"(a"b&c)"}}),
              R"(<p>{{report_uid}} &lt;i&gt;</p><a href="x?u=a&quot;b&amp;c">{{unknown}}</a>)");
}

TEST(SAT_Email, words_of_the_body) {
    struct Case {
        QString priority, word;
    };
    // Codes outside 1 to 3 give an empty word, not an error.
    for (const Case& c : {Case{"1", "BAJA"}, {"2", "MEDIA"}, {"3", "ALTA"}, {"0", ""}, {"4", ""}, {"", ""}})
        EXPECT_EQ(SAT_Email::Get_Priority_String(c.priority), c.word) << c.priority.toStdString();
    EXPECT_EQ(SAT_Email::yes_unless_zero("0"), "NO");
    EXPECT_EQ(SAT_Email::yes_unless_zero(""), "SI");
    EXPECT_EQ(SAT_Email::yes_unless_zero(QString()), "SI");
    EXPECT_EQ(SAT_Email::yes_unless_zero("1"), "SI");
    EXPECT_EQ(SAT_Email::subject("ABC", "1234"), "Solicitud Abierta -ABC-SAT-ID1234");
}

// Priority 4 has no word and an unset machine_stoped reads as SI. A date without its milliseconds
// gives no body at all.
TEST(SAT_Email, needs_the_servers_date_to_the_millisecond) {
    DO_SAT request;
    request.Date = "2024-05-23 08:15:00.000";
    request.Priority_id = 4;
    EXPECT_EQ(SAT_Email::body("{{report_date}}|{{priority_name}}|{{machine_stoped}}", request, "T", "w"),
              "23/05/2024 08:15:00||SI");
    request.Date = "2024-05-23 08:15:00";
    EXPECT_FALSE(SAT_Email::body("{{report_date}}", request, "T", "w"));
}

} // namespace
