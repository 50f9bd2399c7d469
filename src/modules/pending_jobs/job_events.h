#pragma once

#include "core/shared_enums.h"
#include "core/singleton.h"

struct Maximo_Write_Data;

/// What becomes of the user's pending-job work, for the screens and the modules that care. The tables are already up
/// to date. A write is a Pending_Write_Data or an Attach_Write_Data.
class Job_Events : public Singleton<Job_Events> {
    Q_OBJECT

signals:
    void write_accepted(std::shared_ptr<const Maximo_Write_Data> write);
    /// It stays stored, with the reason in `conflict`, until the user resends or discards it.
    void write_refused(std::shared_ptr<const Maximo_Write_Data> write);
    /// Its work order takes no more changes, so it has been given up; Maximo's words are in `conflict`.
    void write_dropped(std::shared_ptr<const Maximo_Write_Data> write);
    /// She has given up a refused write, or corrected it to be sent again: it is refused no longer. `write` is as it
    /// was refused, or as it is queued again.
    void write_settled(std::shared_ptr<const Maximo_Write_Data> write);

    /// A cancelled job was taken off rows to which it was not linked yet; this is the first of them.
    void temporary_links_removed(Shared::PJ_Types origin, const QString& row_uid);
    /// The back end has taken links of this checklist, which may have been waiting for them in order to close.
    void links_acknowledged(const QString& header_uid);
    /// The checklist turned out to be closed on the back end, and has been deleted from the device.
    void closed_checklist_deleted(const QString& header_uid);
};
