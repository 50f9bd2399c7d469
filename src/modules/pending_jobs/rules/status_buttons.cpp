/*
 * Decides which status buttons a job's row shows and how its duration reads. `Status_Buttons::of`
 * picks a table by the row's kind and the user's role, then looks the status up in it. The tables
 * are built at first use and shared from then on.
 */
#include "modules/pending_jobs/rules/status_buttons.h"

#include "core/numbers.h"

#include <QHash>

namespace {

using Type = VDO_Pending::Pending_Type;
using Table = QHash<QString, Status_Buttons>;

/// Realised, not realised and cancel, each "1" when it is shown.
Status_Buttons shown(const char (&flags)[4]) {
    // The flags follow the order of the struct's fields, so "011" hides realised and shows the
    // other two. The array size makes the compiler refuse a literal that has not three flags.
    return {flags[0] == '1', flags[1] == '1', flags[2] == '1'};
}

const Table& work_order_table() {
    static const Table table{{"CANCEL", shown("000")},   {"PENDING", shown("111")},  {"CHECKED", shown("111")},
                             {"REVIEWED", shown("111")}, {"RESOLVED", shown("011")}, {"INPROG", shown("111")}};
    return table;
}

const Table& location_table() {
    static const Table table{
        {"PENDING", shown("101")}, {"CHECKED", shown("101")}, {"REVIEWED", shown("101")}, {"INPROG", shown("000")}};
    return table;
}

const Table& technician_table() {
    static const Table table{{"CANCEL", shown("000")},   {"PENDING", shown("000")},  {"CHECKED", shown("000")},
                             {"REVIEWED", shown("000")}, {"RESOLVED", shown("000")}, {"INPROG", shown("000")}};
    return table;
}

// The technician's table applies to PENDING_MODULE rows alone; the same role on a LOCATION row
// gets the location table.
const Table& table_of(Type type, bool technician) {
    switch (type) {
    case Type::LOCATION: return location_table();
    case Type::PENDING_MODULE: return technician ? technician_table() : work_order_table();
    case Type::OT: break;
    }
    return work_order_table();
}

} // namespace

// An unknown role hides the three buttons, whereas an unlisted status, such as "RESOLVED" on a
// LOCATION row, gives none.
std::optional<Status_Buttons> Status_Buttons::of(Type type, const QString& role, const QString& status) {
    if (role != "1" && role != "2" && role != "3")
        return Status_Buttons{};
    const Table& table = table_of(type, role == "3");
    const auto found = table.constFind(status);
    return found == table.cend() ? std::nullopt : std::optional(*found);
}

QString shown_duration(const QString& hours) {
    const QChar separator = hours.contains(',') ? QChar(',') : QChar('.');
    const auto split = Data_Tools::DecimalHour_To_HourMin(hours, separator);
    if (!split)
        return hours;
    const QString whole = split->hours.isEmpty() ? "0" : split->hours;
    return split->minutes == "0" ? whole + 'h' : whole + "h " + split->minutes + '\'';
}
