#pragma once

// The quick filters of the job list. Each field gives one condition over DO_Pending, whose typed values are bound.

#include "core/date_time.h"
#include "db/sqlite/sql_value.h"

#include <QStringList>

#include <optional>

/// A condition of the job list, and the values of its placeholders in order.
struct Job_Criterion {
    QString clause;
    Sql_Arguments values = {};
};

/// What a field of the filter leaves: the condition in force, whether queued writes are still listed, and what is
/// saved for the next visit. No criterion and no saved value mean that the field no longer filters.
struct Job_Filter_Change {
    std::optional<Job_Criterion> criterion;
    std::optional<QString> saved;
    bool show_writes = true;
};

namespace Job_Criteria {

/// In lower case and without accents, as the `fold()` of SQL gives a column.
QString fold(const QString& text);

Job_Criterion ticket(const QString& typed);
Job_Criterion priority(const QString& typed);
Job_Criterion description(const QString& typed);
Job_Criterion location_description(const QString& typed);

/// After the hours were edited, or the minutes: `hours` and `minutes` are the texts of both fields. A text that is no
/// whole number counts as 0.
Job_Filter_Change duration(const QString& hours, const QString& minutes, bool minutes_edited);

/// `option` 0 is the empty one, which leaves out the jobs that Maximo does not have yet; `code` is the status of any
/// other. Only the empty option and the fourth keep the queued writes listed.
Job_Filter_Change status(int option, const QString& code);

/// The groups of jobs: 0 all, 1 those linked to a row, 2 those raised from one of the device's work orders and linked
/// to no row. Null for any other option.
std::optional<Job_Filter_Change> group(int option, const QStringList& linked_tickets, const QStringList& work_orders);

// The advanced search, over more columns.

/// Characters that the advanced search does not take in a field; the field is marked, and its criterion still applies.
bool has_rejected_characters(const QString& typed);
/// The column that a field of the advanced search filters: "inpt_Reportedby" filters `Reportedby`.
QString column_of(const QString& field);
/// The column's value in lower case, exactly.
Job_Criterion exactly(const QString& column, const QString& typed);
/// A date of the advanced search, in the language's order, with or without its time: midnight without.
std::optional<Date_Time> typed_date(const QString& typed);
/// Both ends, or either, of a range of dates.
Job_Criterion between(const QString& column, const std::optional<Date_Time>& from, const std::optional<Date_Time>& to);
/// The jobs whose current work order (by status) or whose original one (by type) is one of these.
Job_Criterion work_orders(bool current, const QStringList& ids);
Job_Criterion notifying();
/// Cancelled and resolved jobs too, or not; never those that Maximo does not have yet.
Job_Criterion closed_too(bool included);

} // namespace Job_Criteria
