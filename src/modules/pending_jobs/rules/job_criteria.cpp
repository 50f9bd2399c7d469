/*
 * Turns what the user types in the filters of the job list into SQL conditions with bound values.
 * The quick filters for duration, status and group also give the value to save and tell whether
 * queued writes stay listed. Text is compared through `fold`, applied to the typed value here and,
 * in most text conditions, to the column by the SQL function of the same name. The functions keep
 * no state, so they can be called in any order.
 */
#include "modules/pending_jobs/rules/job_criteria.h"

#include "core/extension_tools.h"
#include "core/numbers.h"
#include "core/shared.h"

namespace {

// The column name becomes part of the SQL text and only the typed value is bound, so `column` has
// to come from the code or from `column_of`.
Job_Criterion containing(const QString& column, const QString& typed) {
    return {"fold(" + column + ") LIKE ? ESCAPE '\\'", {like_containing(Job_Criteria::fold(typed))}};
}

// Also normalises: " 07 " gives "7". Empty text, "2.5" and a number too large for an int give "0".
QString whole_number(const QString& text) {
    bool is_number = false;
    const int number = text.trimmed().toInt(&is_number);
    return is_number ? QString::number(number) : "0";
}

/// Decimal hours with a point, cut to five characters as the list compares them; `cut` tells whether anything was.
struct Pattern {
    QString d;
    QString d0;
    QString d1;
    bool cut;
};

// Were the conversion to give "2.3333", `d` would be "2.333", `d0` "2", `d1` "333" and `cut` true.
// Without a conversion the hours stand alone, and `d1` is empty.
Pattern pattern(const QString& hours, const QString& minutes) {
    const QString whole = Data_Tools::HourMin_To_DecimalHour(hours, minutes).value_or(hours);
    const QString d = whole.left(5);
    return {d, d.section('.', 0, 0), d.section('.', 1), d.size() < whole.size()};
}

Job_Criterion like(const QString& pattern) {
    return {"Duration LIKE ?", {pattern}};
}

// Two patterns, because "2%" would also find 20 hours: "2" matches the bare number and "2.%" any
// fraction of it.
Job_Criterion whole_hours(const QString& d0) {
    return {"(Duration LIKE ? OR Duration LIKE ?)", {d0, d0 + ".%"}};
}

const Job_Criterion under_an_hour{"Duration LIKE ?", {".%"}};
const Job_Criterion no_fraction{"Duration NOT LIKE ?", {"%.%"}};

} // namespace

namespace Job_Criteria {

QString fold(const QString& text) {
    return Extension_Tools::RemoveDiacritics(text).toLower();
}

Job_Criterion ticket(const QString& typed) {
    return {"Ticketid LIKE ? ESCAPE '\\'", {like_containing(fold(typed))}};
}

Job_Criterion priority(const QString& typed) {
    return {"Reportedpriority = ?", {fold(typed)}};
}

Job_Criterion description(const QString& typed) {
    return containing("Description", typed);
}

Job_Criterion location_description(const QString& typed) {
    return containing("Locdes", typed);
}

// The field edited last decides how strict the match is. With 2 hours and 30 minutes both ways
// save "2,30", but an edit of the hours matches durations that begin with the decimal value, while
// an edit of the minutes wants it whole unless it was cut.
Job_Filter_Change duration(const QString& hours_text, const QString& minutes_text, bool minutes_edited) {
    const QString H = hours_text.trimmed();
    const QString M = minutes_text.trimmed();
    const bool has_hours = !H.isEmpty();
    const bool has_minutes = !M.isEmpty();
    const bool minutes_non_zero = has_minutes && whole_number(M) != "0";
    if (!has_hours && !has_minutes)
        return {};

    if (!minutes_edited) {
        if (has_hours) {
            const QString saved = H + ',' + (minutes_non_zero ? M : "");
            const Pattern p = pattern(whole_number(H), minutes_non_zero ? whole_number(M) : "0");
            if (minutes_non_zero)
                return {like(p.d + '%'), saved};
            // Minutes typed as zero ask for the bare hour, "2"; minutes left empty, in the case
            // below, also accept "2.5".
            if (has_minutes)
                return {like(p.d0), saved};
            return {p.d0 == "0" ? under_an_hour : whole_hours(p.d0), saved};
        }
        // Minutes alone match that fraction after any number of hours; zero minutes match
        // durations without a point.
        const Pattern p = pattern("0", whole_number(M));
        return {minutes_non_zero ? like("%." + p.d1 + '%') : no_fraction, ',' + M};
    }

    if (has_minutes) {
        const QString saved = H + ',' + M;
        const Pattern p = pattern(has_hours ? whole_number(H) : "0", whole_number(M));
        if (has_hours)
            return {like(p.cut ? p.d + '%' : p.d), saved};
        return {minutes_non_zero ? like("%." + p.d1 + '%') : no_fraction, saved};
    }
    const Pattern p = pattern(whole_number(H), "0");
    return {p.d0 != "0" ? whole_hours(p.d0) : under_an_hour, H + ','};
}

Job_Filter_Change status(int option, const QString& code) {
    // Here the saved value is the clause itself, where the other options save their number.
    if (option <= 0)
        return {Job_Criterion{"Status <> 'NEW'"}, "Status <> 'NEW'", true};
    return {Job_Criterion{"fold(Status) = ?", {fold(code)}}, QString::number(option), option == 4};
}

std::optional<Job_Filter_Change> group(int option, const QStringList& linked_tickets, const QStringList& work_orders) {
    const QString saved = QString::number(option);
    switch (option) {
    case 0: return Job_Filter_Change{Job_Criterion{"1=1"}, saved, true};
    case 1: return Job_Filter_Change{Job_Criterion{"Ticketuid IN (?)", {linked_tickets}}, saved, true};
    case 2:
        // The two lists are bound in the order of their placeholders: work orders first, linked
        // tickets second.
        return Job_Filter_Change{
            Job_Criterion{"Origrecordid IN (?) AND Ticketuid NOT IN (?)", {work_orders, linked_tickets}}, saved, false};
    default: return std::nullopt;
    }
}

bool has_rejected_characters(const QString& typed) {
    static const QString rejected = QStringLiteral(u"*<>=!@#$%&()+{}-_\\;.ºªç^[]");
    return std::ranges::any_of(typed, [](QChar c) { return rejected.contains(c); });
}

// Drops the five characters of "inpt_", and then "_End", so that both ends of a date range lead to
// one column: "inpt_Targetstart_End" gives "Targetstart".
QString column_of(const QString& field) {
    QString column = field.mid(5);
    if (column.endsWith("_End", Qt::CaseInsensitive))
        column.chop(4);
    // The job's classification is in Classstructureid.
    return column == "Classificationid" ? "Classstructureid" : column;
}

Job_Criterion exactly(const QString& column, const QString& typed) {
    return {"fold(" + column + ") = ?", {fold(typed)}};
}

std::optional<Date_Time> typed_date(const QString& typed) {
    const QString text = typed.trimmed();
    if (auto with_time = Date_Time::parse(text, Shared::Date_Format() + " H:mm:ss"))
        return with_time;
    return Date_Time::parse(text, Shared::Date_Format());
}

// Expects at least one end. With neither, the last case would bind an empty `to`.
Job_Criterion between(const QString& column, const std::optional<Date_Time>& from, const std::optional<Date_Time>& to) {
    if (from && to)
        return {column + " BETWEEN ? AND ?", {*from, *to}};
    if (from)
        return {column + " >= ?", {*from}};
    return {column + " <= ?", {to}};
}

Job_Criterion work_orders(bool current, const QStringList& ids) {
    return {current ? "Woidact IN (?)" : "Woidorig IN (?)", {ids}};
}

Job_Criterion notifying() {
    return {"Notificar = ?", {"1"}};
}

Job_Criterion closed_too(bool included) {
    return {included ? "Status <> 'NEW'" : "Status <> 'NEW' AND Status <> 'CANCEL' AND Status <> 'RESOLVED'"};
}

} // namespace Job_Criteria
