/*
 * Turns the server's ranges and mandatory flags into column text, and column text back into typed
 * values. On arrival the two ReadJson functions fill records and write them as JSON. Later the
 * read functions parse that text through read_column, which tells a column that was never set from
 * one that holds an empty list.
 */
#include "modules/checklists/rows/do_cld_rango.h"

#include "core/json/reader.h"
#include "core/json/writer.h"
#include "core/log.h"
#include "modules/checklists/rows/colours.h"

namespace {

// Gives a null member pointer for a text that is no colour, so callers must test it before use.
QString MandatoryData::* flag_of(const QString& colour) {
    return colour == Colour::green    ? &MandatoryData::Green
           : colour == Colour::yellow ? &MandatoryData::Yellow
           : colour == Colour::blue   ? &MandatoryData::Blue
           : colour == Colour::white  ? &MandatoryData::White
           : colour == Colour::red    ? &MandatoryData::Red
                                      : nullptr;
}

QString string_or_null(const Json::Value& json) {
    return json.is_string() ? json.text() : QString();
}

template <class T>
std::optional<T> read_column(const QString& column) {
    // "null" is the preset of these columns and counts as never set, while "[]" goes on to be
    // parsed as an empty list.
    if (column.isEmpty() || column == u"null")
        return std::nullopt;
    return Json::try_read<T>(column.toUtf8());
}

} // namespace

std::optional<Range_List> read_ranges(const QString& column) {
    return read_column<Range_List>(column);
}

std::optional<QStringList> read_values(const QString& column) {
    const auto ranges = read_ranges(column);
    // An empty list must stop here too, since front() needs at least one range.
    if (!ranges || ranges->empty())
        return std::nullopt;
    return ranges->front().Rango;
}

MandatoryData MandatoryData::read(const QString& column) {
    return read_column<MandatoryData>(column).value_or(MandatoryData{});
}

// An empty or unknown colour asks for nothing, and so does a flag other than "1".
bool MandatoryData::asks_for(const QString& colour) const {
    const auto flag = flag_of(colour);
    return flag && this->*flag == u"1";
}

QString RangoConverter::ReadJson(const Json::Value& json) {
    Range_List ranges;
    for (const Json::Value& element : json.elements()) {
        const auto texts = element.member("rango");
        // An element without a "rango" array adds no range: [{"rango":["0","5"]},{}] is stored as
        // one range.
        if (!texts || !texts->is_array())
            continue;
        DO_CLD_Rango& range = ranges.emplace_back();
        // A bound that is not a string becomes a null text instead of being dropped, so the other
        // bound keeps its place: ["1",null] still gives two entries.
        for (const Json::Value& text : texts->elements())
            range.Rango << string_or_null(text);
    }
    return QString::fromUtf8(Json::write(ranges));
}

QString MandatoryDataConverter::ReadJson(const Json::Value& json) {
    MandatoryData data;
    // The keys must match the Colour texts exactly. Another key is reported and left out, and the
    // remaining flags are still read.
    for (const auto& [colour, value] : json.members()) {
        if (const auto flag = flag_of(colour))
            data.*flag = string_or_null(value);
        else
            report_error("Unkown Color for MandatoryData");
    }
    return QString::fromUtf8(Json::write(data));
}
