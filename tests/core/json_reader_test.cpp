/*
 * Checks how JSON is read into records whose fields are declared with macros. Line and Answer are
 * small records made for these tests, with fields of different types and options. The helper
 * `read` puts braces around a list of members and reads strictly, so an unknown key throws; tests
 * that call Json::read or try_read without that argument read leniently. The last tests cover
 * lists inside an envelope and the recognition of error answers.
 */
#include "core/date_time.h"
#include "core/json/error_package.h"
#include "core/json/json_parser.h"

#include <gtest/gtest.h>

namespace {

// Returns null, not empty, for a text without an "@", so a filtered field looks like an absent
// one.
QString only_addresses(const QString& text) {
    return text.contains('@') ? text : QString();
}
QString count_elements(const Json::Value& json) {
    return QString::number(json.elements().size());
}

// The two names differ in case alone, which shows whether an exact match wins over a loose one.
struct Line {
    RECORD_BEGIN(Line);
    FIELD(QString, item);
    FIELD(QString, Item);
    RECORD_END();
};

// `number`, `flag` and `page` show the difference between plain and optional types: null is
// refused for the first two and leaves the third without a value.
struct Answer {
    RECORD_BEGIN(Answer);
    FIELD(QString, Text);
    FIELD(QString, Ownerid, .json = "owner_id");
    FIELD(QByteArray, content);
    PRESET_FIELD(int, number, 2);
    FIELD(std::optional<int>, page);
    FIELD(bool, flag);
    FIELD(bool, sign, .tolerant = true);
    FIELD(std::optional<Date_Time>, date);
    FIELD(int, local, .in_json = false);
    FIELD(QString, ranges, .from_json = count_elements);
    FIELD(QString, mail, .filter = only_addresses);
    FIELD(std::vector<std::shared_ptr<Line>>, lines);
    RECORD_END();
};

Answer read(const QByteArray& members) {
    return Json::read<Answer>('{' + members + '}', Json::Reading::strict);
}

} // namespace

TEST(Json_Reader, matches_keys_exactly_and_then_without_case) {
    // "ITEM" matches neither name exactly and goes to `item`, declared first. The key "x" passes
    // because this reading is not strict.
    const auto lines = Json::read<std::vector<Line>>(R"([{"Item":"a","item":"b"},{"item":"c","x":1},{"ITEM":"d"}])");
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].Item + lines[0].item + lines[1].item + lines[2].item, "abcd");
    // A key that matched `item` exactly is not used for `Item` as well.
    EXPECT_TRUE(lines[1].Item.isNull());

    EXPECT_EQ(read(R"("OWNER_ID":"7")").Ownerid, "7");
    // The field is also found by its own name, not just by the one given in its `json` option.
    EXPECT_EQ(read(R"("ownerid":"7")").Ownerid, "7");
}

TEST(Json_Reader, tells_absent_from_empty) {
    // An empty date counts as absent, like null, whereas an empty text stays a text.
    const Answer absent = read(R"("text":null,"content":null,"page":null,"date":"","lines":null)");
    EXPECT_TRUE(absent.Text.isNull() && absent.content.isNull() && !absent.page && !absent.date);
    EXPECT_EQ(absent.number, 2);

    const Answer empty = read(R"("text":"","content":"")");
    EXPECT_FALSE(empty.Text.isNull() || empty.content.isNull());
}

TEST(Json_Reader, converts_between_texts_and_numbers) {
    // The owner's number does not fit in 32 bits, but the field is a text and keeps its digits.
    // 3.0 is accepted as a whole number; 2.5 is refused in the next test.
    const Answer answer = read(R"("text":2.5,"owner_id":12345678901,"number":"-4","page":3.0,"flag":1,
                                  "date":"2024-03-07T09:15:00+01:00","lines":[{"item":true}])");
    EXPECT_EQ(answer.Text, "2.5");
    EXPECT_EQ(answer.Ownerid, "12345678901");
    EXPECT_EQ(answer.number, -4);
    EXPECT_EQ(answer.page, 3);
    EXPECT_TRUE(answer.flag);
    EXPECT_EQ(answer.date, Date_Time(2024, 3, 7, 8, 15));
    EXPECT_EQ(answer.lines.at(0)->item, "true");
}

TEST(Json_Reader, refuses_what_does_not_fit) {
    // 4294967296 is 2 to the power of 32: cut to 32 bits it would pass as 0, so it has to be
    // refused. The last case shows that strictness reaches into nested records.
    for (const char* members : {R"("number":null)", R"("flag":null)", R"("number":"x")", R"("number":2.5)",
                                R"("number":4294967296)", R"("flag":"si")", R"("text":{})", R"("lines":{})",
                                R"("date":"soon")", R"("other":1)", R"("lines":[{"other":1}])"})
        EXPECT_THROW(read(members), Json::Error) << members;
}

TEST(Json_Reader, refuses_damaged_text) {
    // Nested 100,000 deep, to show that the reader gives up in order and does not run out of
    // stack.
    const QByteArray deep = R"({"x":)" + QByteArray(100'000, '[') + QByteArray(100'000, ']') + '}';
    for (const QByteArray& text : {QByteArray(), QByteArray(" "), QByteArray("<html>"), QByteArray(R"({"text":"a)"),
                                   QByteArray("{} {}"), QByteArray("{\"text\":\"\xFF\"}"), deep})
        EXPECT_FALSE(Json::try_read<Answer>(text)) << text.left(20).toStdString();
    // A byte order mark ahead of the document is skipped.
    EXPECT_TRUE(Json::try_read<Answer>("\xEF\xBB\xBF{}"));
}

TEST(Json_Reader, keeps_a_zero_width_no_break_space_at_the_start_of_a_text) {
    // In UTF-8 it is also the byte order mark, which Qt drops from the start of whatever it decodes.
    const QString mark(QChar(0xFEFF));
    // The T can follow the escape directly because it is no hexadecimal digit; a letter from A to
    // F would be read as part of it.
    const Json::Document document("[{\"\xEF\xBB\xBFT\":\"\xEF\xBB\xBF\xEF\xBB\xBF\"}]");
    const auto members = document.root().elements().at(0).members();
    ASSERT_EQ(members.size(), 1);
    EXPECT_EQ(members[0].first, mark + 'T');
    EXPECT_TRUE(document.root().elements().at(0).member(members[0].first.toStdString()));
    EXPECT_EQ(members[0].second.text(), mark + mark);
    EXPECT_EQ(read("\"text\":\"\xEF\xBB\xBF\"").Text, mark);
}

TEST(Json_Reader, applies_the_options_of_a_field) {
    const Answer answer = read(R"("local":5,"ranges":[{},{}],"mail":"nobody")");
    // The key of a field kept out of JSON is passed over, even in strict reading, and the field
    // stays 0.
    EXPECT_EQ(answer.local, 0);
    EXPECT_EQ(answer.ranges, "2");
    EXPECT_TRUE(answer.mail.isNull());

    for (const QByteArray yes : {R"("1")", R"("Y")", R"(" Si ")", R"("YES")", "true", "1"})
        EXPECT_TRUE(read(R"("sign":)" + yes).sign) << yes.toStdString();
    // A tolerant field never throws on these: whatever is not a known yes is false, even 2, null
    // or a list. The plain `flag` refuses null.
    for (const QByteArray no : {R"("0")", R"("no")", R"("")", "false", "null", "2", "[]"})
        EXPECT_FALSE(read(R"("sign":)" + no).sign) << no.toStdString();
}

TEST(Json_Reader, reads_lists_with_and_without_their_envelope) {
    using Wrapped = Wrapping_Items<int>;
    // Without the key the list is empty; with null there is no list at all.
    EXPECT_EQ(Json::read<Wrapped>("{}").items, std::vector<int>());
    EXPECT_FALSE(Json::read<Wrapped>(R"({"items":null})").items);
    EXPECT_FALSE(Json::try_read<Wrapped>(R"({"items":[],"more":1})", Json::Reading::strict));

    using List = JSON_Parser::JSON_List_Parser<int>;
    // This parser takes a bare list or one under "items", and ignores other keys beside it.
    for (const char* text : {"[1,2]", R"({"items":[1,2],"more":1})"})
        EXPECT_EQ(JSON_Parser::From_Json<List>(text).value().items, (std::vector{1, 2}));
    EXPECT_FALSE(JSON_Parser::From_Json<List>("not JSON"));
}

TEST(Error_Package, is_only_the_bare_error_object_with_a_message) {
    // The message may be empty but must be there, and a numeric code is read as text.
    EXPECT_EQ(Error_Package::in_answer(R"({"error":{"code":483,"message":""}})").value().error.code, "483");

    // One more key at either level is enough for an answer not to count as an error, so ordinary
    // data that happens to hold an "error" is not mistaken for one.
    for (const char* answer : {"", "null", "[]", R"("text")", R"({"error":null})", R"({"error":{"code":"1"}})",
                               R"({"error":{"message":"m"},"more":1})", R"({"error":{"message":"m","more":1}})"})
        EXPECT_FALSE(Error_Package::in_answer(answer)) << answer;
}
