/*
 * Compares the application's JSON reader with handwritten simdjson code on one page of 3,000 rows.
 * page_text builds the page from the row description, and the test first shows that both readers
 * give the same rows, then measures them on the same text. The ratio has the application's reader
 * on top, so 2 means that it takes twice as long as the handwritten one.
 */
#include "core/json/reader.h"
#include "core/json/writer.h"
#include "core/rows/do.h"
#include "support/figures.h"

#include <gtest/gtest.h>
#include <simdjson.h>

namespace {

// The order of the fields counts: page_text adds the keys in the order of the description, and
// read_by_hand looks them up in that same order.
struct Downloaded_Row : DO {
    ROW_BEGIN(Downloaded_Row, DO);
    FIELD(QString, Uid);
    FIELD(QString, Header_uid);
    FIELD(QString, Type_uid);
    FIELD(QString, Description);
    FIELD(QString, Comment);
    FIELD(QString, Category);
    FIELD(QString, Value);
    FIELD(QString, User_uid);
    FIELD(QString, User_name);
    FIELD(QString, Zone_code);
    FIELD(QString, Serial_number);
    FIELD(QString, Created_at);
    FIELD(QString, Changed_at);
    FIELD(QString, Answer_date);
    FIELD(int, Order);
    FIELD(int, Machine_id);
    FIELD(int, Deployment_id);
    FIELD(int, Enabled);
    FIELD(bool, Pending);
    FIELD(bool, Closed);
    ROW_END();
};

using Page = std::vector<Downloaded_Row>;

/// As the server sends it: the keys are in lower case, so none matches exactly.
QByteArray page_text(int size) {
    QByteArrayList rows;
    for (int number = 1; number <= size; ++number) {
        Json::Object row;
        for (const Row_Field& field : description_of<Downloaded_Row>().fields) {
            const std::string key = QByteArrayView(field.name).toByteArray().toLower().toStdString();
            // The kind of the field picks the value: in row 2 the texts end in 2, the booleans are
            // true and the integers are 2.
            if (field.type->kind == Value_Kind::text)
                row.add(key, QString("Revisión del componente %1").arg(number));
            else if (field.type->kind == Value_Kind::boolean)
                row.add(key, number % 2 == 0);
            else
                row.add(key, number);
        }
        rows << row.text();
    }
    return '[' + rows.join(',') + ']';
}

// find_field searches only forward from the last key found, which is fast but needs the lookups in
// the order of the text. A field out of place or missing makes the conversion throw.
Page read_by_hand(const QByteArray& text) {
    // The view points into memory that the parser owns; the string takes a copy, so the rows
    // outlive the parser.
    const auto as_text = [](std::string_view value) {
        return QString::fromUtf8(value.data(), qsizetype(value.size()));
    };
    // simdjson reads a little past the end of its input, so the text is copied into a buffer with
    // room to spare. That copy is part of the measured time.
    const simdjson::padded_string padded(text.data(), size_t(text.size()));
    simdjson::ondemand::parser parser;
    simdjson::ondemand::document document = parser.iterate(padded);

    Page page;
    for (simdjson::ondemand::object json : document) {
        Downloaded_Row& row = page.emplace_back();
        row.Uid = as_text(json.find_field("uid"));
        row.Header_uid = as_text(json.find_field("header_uid"));
        row.Type_uid = as_text(json.find_field("type_uid"));
        row.Description = as_text(json.find_field("description"));
        row.Comment = as_text(json.find_field("comment"));
        row.Category = as_text(json.find_field("category"));
        row.Value = as_text(json.find_field("value"));
        row.User_uid = as_text(json.find_field("user_uid"));
        row.User_name = as_text(json.find_field("user_name"));
        row.Zone_code = as_text(json.find_field("zone_code"));
        row.Serial_number = as_text(json.find_field("serial_number"));
        row.Created_at = as_text(json.find_field("created_at"));
        row.Changed_at = as_text(json.find_field("changed_at"));
        row.Answer_date = as_text(json.find_field("answer_date"));
        // JSON integers are read as 64 bits and then narrowed; the values here go up to 3,000.
        row.Order = int(std::int64_t(json.find_field("order")));
        row.Machine_id = int(std::int64_t(json.find_field("machine_id")));
        row.Deployment_id = int(std::int64_t(json.find_field("deployment_id")));
        row.Enabled = int(std::int64_t(json.find_field("enabled")));
        row.Pending = bool(json.find_field("pending"));
        row.Closed = bool(json.find_field("closed"));
    }
    return page;
}

} // namespace

TEST(Json_Page, read_into_rows) {
    const QByteArray text = page_text(3000);
    ASSERT_EQ(Json::read<Page>(text).size(), 3000);
    // Written back to JSON, the two pages can be compared as text, which covers all fields at
    // once.
    ASSERT_EQ(Json::write(Json::read<Page>(text)), Json::write(read_by_hand(text)));

    report("db.json_ratio", median_ratio(
                                41, [&] { return milliseconds_of([&] { Json::read<Page>(text); }); },
                                [&] { return milliseconds_of([&] { read_by_hand(text); }); }));
}
