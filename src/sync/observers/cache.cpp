/*
 * Filters lists of changed or deleted rows for the screen behind data_Observer. Both kinds of news
 * pass through wanted, which trims its own copy of the list, so the caller's stays whole. A list
 * that the filter empties is still passed on; only a missing receiver, an empty input or an
 * unwanted class stops the call.
 */
#include "sync/observers/cache.h"

#include "core/modules.h"
#include "core/rows/field_text.h"

namespace {

// The rows belong to a later floor, so they are known here by name.
constexpr char pending_job[] = "DO_Pending";
constexpr char attachment[] = "DO_Attach_Document";
constexpr char attachment_content[] = "DO_Attach_Document_Content";

QString member(const std::shared_ptr<DO>& row, std::string_view name) {
    return field_text(row->described(), name, {}).value_or(QString());
}

// With also_by_location, a job of another work order stays if it is at the same location. A null
// location turns that off, as jobs without a location would otherwise match it.
void keep_jobs_of(const QString& work_order, bool also_by_location, Row_List& rows) {
    const auto& locators = Modules::all<Work_Order_Location>();
    const QString location = also_by_location && !locators.empty() ? locators.front().of(work_order) : QString();
    std::erase_if(rows, [&](const auto& row) {
        return member(row, "Woidorig") != work_order && (location.isNull() || member(row, "Location") != location);
    });
}

} // namespace

void Cache::Data_Update(const Row_List& rows) {
    if (const auto passing = wanted(rows, false))
        data_Observer->Data_Update(*passing);
}

void Cache::Data_Deleted(const Row_List& rows) {
    if (const auto passing = wanted(rows, true))
        data_Observer->Data_Deleted(*passing);
}

QStringList Cache::Get_Data_Types() const {
    return {pending_job, attachment, attachment_content};
}

std::optional<Row_List> Cache::wanted(Row_List rows, bool deleted) const {
    if (rows.empty() || !data_Observer)
        return std::nullopt;
    // The class is read from the first row alone, so a list must hold rows of one class.
    const QString type = table_name(rows.front()->described().description);
    if (!Get_Data_Types().contains(type) || !data_Observer->Get_Data_Types().contains(type))
        return std::nullopt;

    const QStringList ids = data_Observer->Get_Data_Ids(type);
    if (type == pending_job) {
        // Only the first identifier counts, and having none means every row. Deleted jobs are
        // matched by work order alone, without the location.
        if (const QString work_order = ids.value(0, all_rows); work_order != all_rows)
            keep_jobs_of(work_order, !deleted, rows);
    } else if (!deleted || !ids.contains(all_rows)) {
        // An attachment and its content name their owner in differently spelt columns.
        const char* owner = type == attachment ? "ownerid" : "owner_id";
        std::erase_if(rows, [&](const auto& row) { return !ids.contains(member(row, owner)); });
    }
    return rows;
}
