// Reading JSON strictly and leniently into a record with a member of every kind, and looking at it without a type.
//
// Beyond not failing, a strict read that succeeds must give what a lenient one gives, and what was read must be
// written as JSON that parses again.

#include "application.h"
#include "core/date_time.h"
#include "core/json/error_package.h"
#include "core/json/json_parser.h"
#include "core/json/writer.h"

#include <cstdint>
#include <cstdlib>

namespace {

/// Keeps a text as it is, and describes any other value by what a Value tells of it.
QString shape_of(const Json::Value& json) {
    if (json.is_string() || json.is_null())
        return json.text();
    QString shape = json.is_array() ? "[" : json.is_object() ? "{" : json.text();
    for (const Json::Value& element : json.elements())
        shape += shape_of(element) + ',';
    for (const auto& [key, value] : json.members()) {
        if (!json.member(key.toStdString()))
            std::abort(); // a member that members() lists is not found by its own key
        shape += key + ':' + shape_of(value) + ',';
    }
    return shape + QString::number(json.size());
}

QString trimmed(const QString& text) {
    return text.trimmed();
}

enum class Shade { none, green, red };

struct Part {
    RECORD_BEGIN(Part);
    FIELD(QString, name);
    FIELD(std::optional<double>, weight);
    FIELD(std::vector<std::vector<int>>, grid);
    RECORD_END();
};

struct Sample {
    RECORD_BEGIN(Sample);
    FIELD(QString, text);
    FIELD(QString, owner, .json = "owner_id");
    FIELD(QByteArray, content);
    FIELD(bool, flag);
    FIELD(bool, open, .tolerant = true);
    PRESET_FIELD(int, count, 2);
    FIELD(int, spare, .tolerant = true);
    FIELD(Shade, shade);
    FIELD(qint64, size);
    FIELD(float, ratio);
    FIELD(double, reading);
    FIELD(Date_Time, at);
    FIELD(std::optional<Date_Time>, until);
    FIELD(std::optional<int>, page);
    FIELD(int, local, .in_json = false);
    FIELD(QString, shape, .from_json = shape_of);
    FIELD(QString, mail, .filter = trimmed);
    FIELD(std::vector<QString>, tags);
    FIELD(Part, part);
    FIELD(std::optional<Part>, spare_part);
    FIELD(std::vector<std::shared_ptr<Part>>, parts);
    COMPUTED(QString, summary) { return text + owner; }
    RECORD_END();
};

template <class T>
std::optional<QByteArray> written_read(const QByteArray& text, Json::Reading reading) {
    const auto read = Json::try_read<T>(text, reading);
    if (!read)
        return std::nullopt;
    QByteArray written = Json::write(*read);
    try {
        Json::Document again(written);
    } catch (const Json::Error&) {
        std::abort(); // what was read is written as malformed JSON
    }
    return written;
}

template <class T>
void read_both_ways(const QByteArray& text) {
    const auto strict = written_read<T>(text, Json::Reading::strict);
    const auto lenient = written_read<T>(text, Json::Reading::lenient);
    if (strict && strict != lenient)
        std::abort(); // the strict reading differs from the lenient one
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    set_up_application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    read_both_ways<Sample>(text);
    read_both_ways<std::vector<Sample>>(text);
    (void)JSON_Parser::From_Json<Sample>(text);
    (void)JSON_Parser::From_Json<JSON_Parser::JSON_List_Parser<Part>>(text);
    (void)Error_Package::in_answer(text);
    try {
        (void)shape_of(Json::Document(text).root());
    } catch (const Json::Error&) {
    }
    return 0;
}
