/*
 * Checks the two writers that turn records into JSON text. Json::write and Json::Object keep
 * numbers bare and offer three treatments of nulls, while ToModifyJson quotes numbers and is
 * compared down to its blanks. Two sample records, Body holding a list of Line, feed both writers.
 * Where an exact text would say little, the output is read back by a parser and the values are
 * compared instead.
 */
#include "core/date_time.h"
#include "core/json/json_parser.h"
#include "core/json/quoted_writer.h"
#include "core/json/writer.h"

#include <gtest/gtest.h>

using Extension_Tools::ToModifyJson;

namespace {

struct Line {
    RECORD_BEGIN(Line);
    FIELD(QString, item);
    FIELD(int, count);
    FIELD(QString, note);
    RECORD_END();
};

struct Body {
    RECORD_BEGIN(Body);
    FIELD(QString, User, .json = "user");
    FIELD(std::optional<int>, page);
    FIELD(bool, local, .in_json = false);
    FIELD(std::optional<Date_Time>, date);
    FIELD(std::vector<Line>, lines);
    RECORD_END();
};

} // namespace

TEST(Json_Writer, writes_nulls_or_leaves_them_out) {
    const Body body{.User = "", .lines = {{.item = "A", .count = 2}}};
    // The unset page and date and the unset note become null, whereas User, which is empty but not
    // null, stays an empty text.
    EXPECT_EQ(Json::write(body), R"({"user":"","page":null,"date":null,"lines":[{"item":"A","count":2,"note":null}]})");
    EXPECT_EQ(Json::write(body, Json::Nulls::left_out), R"({"user":"","lines":[{"item":"A","count":2}]})");
    // This mode changes the null text only: note turns into "", but the optional page and date are
    // still written as null.
    EXPECT_EQ(Json::write(body, Json::Nulls::empty_text),
              R"({"user":"","page":null,"date":null,"lines":[{"item":"A","count":2,"note":""}]})");
}

TEST(Json_Writer, writes_what_reads_back_the_same) {
    const Body body{.User = "\"\\\n\t\x01 ñ 🔧", .page = -1, .date = Date_Time(2024, 3, 7, 9, 15)};
    const auto back = Json::read<Body>(Json::write(body), Json::Reading::strict);
    EXPECT_EQ(back.User, body.User);
    EXPECT_EQ(back.page, body.page);
    EXPECT_EQ(back.date, body.date);
}

TEST(Json_Writer, keeps_the_order_of_an_ad_hoc_object) {
    // Built with the default treatment, so its null stays inside an outer object that leaves out
    // its own.
    const auto inner = Json::Object().add("none", QString());
    const auto object = Json::Object(Json::Nulls::left_out)
                            .add("z", "null")
                            .add("none", QString())
                            .add("a", 0.1F)
                            .add("uids", QStringList{"x", "y"})
                            .add("inner", std::vector{inner, inner});
    // 0.1F must come out as 0.1 and not with the extra digits that a float shows when widened to
    // double.
    EXPECT_EQ(object.text(), R"({"z":"null","a":0.1,"uids":["x","y"],"inner":[{"none":null},{"none":null}]})");
}

TEST(Quoted_Writer, is_exact_to_the_blank) {
    const Line whole{"A", 1, ""};
    const Line bare{.count = 2};
    // Unset texts and the unset page are left out here, but an unset date is written as "" and an
    // empty list as [ ].
    const std::pair<QByteArray, const char*> cases[] = {
        {ToModifyJson(whole), R"({ "item": "A", "count": "1", "note": ""  })"},
        {ToModifyJson(bare), R"({ "count": "2" })"},
        {ToModifyJson(std::vector{bare, bare}), R"({ "items" : [  { "count": "2" }, { "count": "2" } ] })"},
        {ToModifyJson(Body{.User = "X"}), R"({ "user": "X", "date": "", "lines" : [ ]  })"},
        {ToModifyJson(Body{.date = Date_Time(2024, 3, 7)}), R"({ "date": "2024-03-07 00:00:00", "lines" : [ ]  })"},
        {Extension_Tools::ToModifyJsonList(std::vector{bare}, false), R"([  { "count": "2" } ])"},
    };
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(written.toStdString(), expected);
}

TEST(Quoted_Writer, lets_no_value_break_the_body) {
    const QByteArray stored = ToModifyJson(std::vector{Line{"3\" pipe\r\nC:\\", 4, "a\tb"}});

    const auto lines = JSON_Parser::From_Json<JSON_Parser::JSON_List_Parser_QOD<Line>>(stored).value().items;
    // The double quote becomes a single one, and the carriage return and the newline become one
    // blank each, hence the two blanks before C. The backslash survives.
    EXPECT_EQ(lines.at(0).item, "3' pipe  C:\\");
    // The writer quoted this as "4", so the parser must accept a number given as text.
    EXPECT_EQ(lines.at(0).count, 4);
    EXPECT_EQ(lines.at(0).note, "a\tb");
}
