#include "core/rows/field_text.h"

#include "core/rows/field_access.h"

namespace {

struct As_Text {
    const QString& date_format;
    const QLocale& culture;

    QString operator()(std::nullopt_t) const { return ""; }
    QString operator()(const QString& text) const { return text; }
    QString operator()(const QByteArray& text) const { return QString::fromUtf8(text); }
    QString operator()(const Date_Time& date) const { return date.to_string(date_format); }
    QString operator()(bool flag) const { return flag ? "True" : "False"; }
    QString operator()(int number) const { return QString::number(number); }
    QString operator()(qint64 number) const { return QString::number(number); }
    QString operator()(float number) const { return fraction(number, 7); }
    QString operator()(double number) const { return fraction(number, 15); }

    QString fraction(double number, int digits) const {
        return QString::number(number, 'g', digits).replace('.', culture.decimalPoint());
    }
};

} // namespace

QString field_text(const Row_Field& field, const void* row, const QString& date_format, const QLocale& culture) {
    const Value_Kind kind = plain_kind(field);
    if (kind == Value_Kind::record || kind == Value_Kind::list)
        return "";
    return with_value(field, row, As_Text{date_format, culture});
}

std::optional<QString> field_text(Described row, std::string_view name, const QString& date_format,
                                  const QLocale& culture) {
    const Row_Field* field = row.description.find(name);
    if (!field)
        return std::nullopt;
    return field_text(*field, row.object, date_format, culture);
}
