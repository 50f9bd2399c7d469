/*
 * Does decimal arithmetic on strings of digits, without floating point. Parsing and rounding both
 * build their results through the constructor, which brings the digits to one normal form, and
 * comparing and printing rely on that form.
 */
#include "modules/checklists/rules/decimal.h"

#include "core/numbers.h"

#include <algorithm>

namespace {

// True for no digits at all, which `rounded` needs when it drops a single digit.
bool all_zeros(QStringView digits) {
    return std::ranges::all_of(digits, [](QChar digit) { return digit == u'0'; });
}

// Carries through nines and may grow by a digit: "199" gives "200" and "99" gives "100".
QString plus_one(QString digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != u'9') {
            *digit = QChar(digit->unicode() + 1);
            return digits;
        }
        *digit = u'0';
    }
    return u'1' + digits;
}

} // namespace

// ".5" arrives as "5" with scale 1 and is kept as "05"; "007" shrinks to "7". A zero loses its
// minus, so that "-0.0" equals "0".
Decimal::Decimal(bool negative, const QString& digits, qsizetype scale)
    : negative_(negative && !all_zeros(digits)), digits_(digits.rightJustified(scale + 1, u'0')), scale_(scale) {
    while (digits_.size() > scale_ + 1 && digits_.front() == u'0')
        digits_.remove(0, 1);
}

std::optional<Decimal> Decimal::parse(const QString& text) {
    QString digits = text.trimmed();
    const bool negative = digits.startsWith(u'-');
    if (negative || digits.startsWith(u'+'))
        digits.remove(0, 1);

    // "3.15" becomes "315" with the point at 1, so the scale is 3 - 1 = 2. A second point stays
    // among the digits and is refused below.
    qsizetype scale = 0;
    if (const qsizetype point = digits.indexOf(u'.'); point >= 0)
        scale = digits.remove(point, 1).size() - point;

    if (digits.isEmpty() || !std::ranges::all_of(digits, [](QChar digit) { return digit >= u'0' && digit <= u'9'; }))
        return std::nullopt;
    return Decimal(negative, digits, scale);
}

std::optional<Decimal> Decimal::typed(const QString& text) {
    const QChar separator = Data_Tools::decimal_separator();
    // Beside a point, the other sign is no decimal separator, and makes the text no number.
    if (separator == u'.' || text.contains(u'.'))
        return parse(text);
    // Two separators become two points, so "1,234,5" is no number.
    return parse(QString(text).replace(separator, u'.'));
}

Decimal Decimal::rounded(int decimals) const {
    // Nothing is padded: 3.1 to two decimals stays "3.1".
    if (scale_ <= decimals)
        return *this;
    // 9.96 to one decimal keeps "99" and drops "6", and the carry gives "100" with scale 1, which
    // is 10.0. The digit before the point ensures that `kept` is not empty when no decimals are
    // wanted.
    const QString kept = digits_.chopped(scale_ - decimals);
    const QStringView dropped = QStringView(digits_).sliced(kept.size());
    const bool exactly_half = dropped.front() == u'5' && all_zeros(dropped.sliced(1));
    const bool up = exactly_half ? kept.back().digitValue() % 2 == 1 : dropped.front() >= u'5';
    return {negative_, up ? plus_one(kept) : kept, decimals};
}

QString Decimal::to_string() const {
    QString text = digits_;
    if (scale_ > 0)
        text.insert(text.size() - scale_, u'.');
    return negative_ ? u'-' + text : text;
}

std::weak_ordering Decimal::operator<=>(const Decimal& other) const {
    // The operands are swapped because true is the greater bool, while the negative number is the
    // smaller one.
    if (negative_ != other.negative_)
        return other.negative_ <=> negative_;

    // Padded to the same width on both sides of the point, the digits compare as texts.
    const qsizetype scale = std::max(scale_, other.scale_);
    const qsizetype width = scale + std::max(digits_.size(), other.digits_.size());
    const auto padded = [&](const Decimal& number) {
        // 12.5 against 3.25 compares "01250" with "00325": zeros on the right level the decimals,
        // those on the left the whole part.
        return (number.digits_ + QString(scale - number.scale_, u'0')).rightJustified(width, u'0');
    };
    const int order = padded(*this).compare(padded(other));
    return (negative_ ? -order : order) <=> 0;
}
