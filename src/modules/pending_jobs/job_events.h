#pragma once

#include "core/shared_enums.h"
#include "core/singleton.h"

struct Maximo_Write_Data;

/// What has become of a write. After each, the tables are already as the outcome leaves them.
enum class Write_Outcome {
    /// Maximo has it; the write is deleted, and a new job has its ticket.
    accepted,
    /// It stays stored, with the reason in `conflict`, until the user resends or discards it.
    refused,
    /// Its work order takes no more changes, so it has been given up, unless a newer edit of the job has gone in its
    /// place; Maximo's words are in `conflict`.
    dropped,
    /// She has given up a refused write, or corrected it to be sent again: it is refused no longer. The write is as it
    /// was refused, or as it is queued again.
    settled,
    /// A change of user has given it up with the rest of the previous user's work; the reset that follows deletes it.
    given_up,
};

/// What becomes of the user's pending-job work, for the screens and the modules that care. A write is a
/// Pending_Write_Data or an Attach_Write_Data.
///
/// Every outcome of a write is told by the one signal `write_changed`: a screen that shows jobs or writes follows it,
/// whatever the outcome, and so cannot miss one; those that care for one outcome only look at `outcome`.
class Job_Events : public Singleton<Job_Events> {
    Q_OBJECT

public:
    static void tell(std::shared_ptr<const Maximo_Write_Data> write, Write_Outcome outcome) {
        emit Instance().write_changed(std::move(write), outcome);
    }

signals:
    void write_changed(std::shared_ptr<const Maximo_Write_Data> write, Write_Outcome outcome);

    /// A cancelled job was taken off rows to which it was not linked yet; this is the first of them.
    void temporary_links_removed(Shared::PJ_Types origin, const QString& row_uid);
    /// The back end has taken links of this checklist, which may have been waiting for them in order to close.
    void links_acknowledged(const QString& header_uid);
    /// The checklist turned out to be closed on the back end, and has been deleted from the device.
    void closed_checklist_deleted(const QString& header_uid);
};
