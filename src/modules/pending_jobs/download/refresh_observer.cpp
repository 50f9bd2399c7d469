/*
 * Hands changed rows to the screen and logs its exceptions instead of letting them reach the
 * refresh. Updated rows are first narrowed, by the key that key_of finds, to the ids the screen
 * asks for; deleted rows are passed on whole.
 */
#include "modules/pending_jobs/download/refresh_observer.h"

#include "core/log.h"
#include "modules/pending_jobs/rows/attachment_rows.h"
#include "modules/pending_jobs/rows/do_pending.h"
#include "modules/pending_jobs/rows/material_rows.h"

namespace {

/// What a screen knows the row by: the record that it belongs to.
std::optional<QString> key_of(const DO* row) {
    if (const auto* job = dynamic_cast<const DO_Pending*>(row))
        return job->Woidact;
    if (const auto* line = dynamic_cast<const DO_Pending_Materials*>(row))
        return line->Ticketid;
    if (const auto* attachment = dynamic_cast<const DO_Attach_Document*>(row))
        return attachment->Ownerid;
    if (const auto* content = dynamic_cast<const DO_Attach_Document_Content*>(row))
        return content->Ownerid;
    // A row of any other class has no key, and tell_updated drops it even for a screen that wants
    // all rows.
    return std::nullopt;
}

/// A screen's fault must not stop the refresh.
void guarded(const std::function<void()>& tell) try { tell(); } catch (const std::exception& error) {
    Debug_Handler::Debug_Message_Show(QString("SINCR-") + error.what(), Shared::modules::SINCR);
}

} // namespace

// Checks only that there is a screen; the callers test watches() themselves, whereas tell_deleted
// does so on its own.
void Refresh_Observer::tell_updated(const Row_Description& type, Row_List rows) const {
    if (!screen)
        return;
    guarded([&] {
        const QStringList ids = screen->Get_Data_Ids(table_name(type));
        const bool wants_all = ids.contains(IData_Observer::all_rows);
        // If the screen asks for A and B and the rows belong to A and C, only the row of A is
        // left.
        std::erase_if(rows, [&](const std::shared_ptr<DO>& row) {
            const std::optional<QString> key = key_of(row.get());
            return !key || !(wants_all || ids.contains(*key));
        });
        screen->Data_Update(rows);
    });
}

void Refresh_Observer::tell_deleted(const Row_Description& type, const Row_List& rows) const {
    if (watches(type))
        guarded([&] { screen->Data_Deleted(rows); });
}
