#pragma once

#include <QString>

#include <compare>
#include <optional>

/// A measurement, kept in base ten so that a value on the edge of a range is judged as it was written.
class Decimal {
public:
    /// Digits with an optional sign and point, and blanks around. A comma makes it no number.
    static std::optional<Decimal> parse(const QString& text);
    /// As the user typed it: the decimal separator of the language counts as a point, and a point always does.
    /// "3,15" is 3.15 in Spanish and no number in English, where a comma would group thousands.
    static std::optional<Decimal> typed(const QString& text);

    /// To at most that many decimals, half to even: 3.145 gives 3.14 and 3.155 gives 3.16.
    Decimal rounded(int decimals) const;
    /// With a point, and with the decimals that it was given: "03.10" gives "3.10".
    QString to_string() const;

    std::weak_ordering operator<=>(const Decimal& other) const;
    bool operator==(const Decimal& other) const { return std::is_eq(*this <=> other); }

private:
    Decimal(bool negative, const QString& digits, qsizetype scale);

    bool negative_;   // never for zero
    QString digits_;  // of both sides of the point, with at least one before it
    qsizetype scale_; // how many of them are decimals
};
