/*
 * Edits the form's material lines in place, finding them by item number, and adds two small rules
 * for the form's date and minutes. Quantities stay text and are parsed only when they are stepped.
 */
#include "screens/pending_jobs/editor/material_lines.h"

#include "core/numbers.h"
#include "modules/assets/queries/dao_master.h"
#include "modules/assets/rows/master_domains.h"

#include <chrono>

namespace Material_Lines {

namespace {

auto find(std::vector<Material_Write>& lines, const QString& itemnum) {
    return std::ranges::find(lines, itemnum, &Material_Write::itemnum);
}

} // namespace

bool add(std::vector<Material_Write>& lines, const QStringList& items, const QString& quantity, int cvariable) {
    bool added = false;
    for (const QString& item : items) {
        // Searching again for each item also catches one that `items` names twice. A line already
        // there keeps its quantity.
        if (find(lines, item) != lines.end())
            continue;
        lines.push_back(
            {.itemnum = item, .itemqty = Data_Tools::String_To_StringFloat(quantity), .cvariable = cvariable});
        added = true;
    }
    return added;
}

void step(std::vector<Material_Write>& lines, const QString& itemnum, bool plus) {
    const auto line = find(lines, itemnum);
    if (line == lines.end())
        return;
    QString typed = line->itemqty.trimmed();
    bool ok = false;
    // A comma is read as a point, so "2,5" steps up to 3.5. A step down from "0.5", or from text
    // that is no number, leaves the line as typed.
    double quantity = typed.replace(',', '.').toDouble(&ok);
    if (!ok || !std::isfinite(quantity))
        quantity = 0;
    if (plus)
        quantity += 1;
    else if (quantity >= 1)
        quantity -= 1;
    else
        return;
    line->itemqty = Data_Tools::String_To_StringFloat(QString::number(quantity, 'g', 10));
}

void remove(std::vector<Material_Write>& lines, const QString& itemnum) {
    std::erase_if(lines, [&](const Material_Write& line) { return line.itemnum == itemnum; });
}

} // namespace Material_Lines

std::optional<Date_Time> proposed_target_date(int priority_option, Date_Time now) {
    static constexpr int fallback_days[] = {7, 60, 90};
    if (priority_option < 2 || priority_option > 4)
        return std::nullopt;
    bool ok = false;
    int days = DAO_Master::FindDesc<DO_SRObjective>("Prioridad" + QString::number(priority_option)).toInt(&ok);
    // Option 3 without a usable objective takes the second fallback, 60 days. An objective of 0
    // days is accepted.
    if (!ok || days < 0)
        days = fallback_days[priority_option - 2];
    return now + std::chrono::days(days);
}

QString checked_minutes(const QString& typed) {
    bool ok = false;
    // "75" becomes "59"; text that is no number parses as 0 and comes back as typed.
    return typed.trimmed().toInt(&ok) >= 60 && ok ? QString("59") : typed;
}
