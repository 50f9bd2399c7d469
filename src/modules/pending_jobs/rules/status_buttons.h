#pragma once

#include "modules/pending_jobs/views/vdo_pending.h"

#include <optional>

/// Which status changes a job's row offers: to resolved ("realised"), back to pending ("not realised"), and to
/// cancelled. It depends on the row's kind, the user's role and the job's status.
struct Status_Buttons {
    bool realize = false;
    bool dont_realize = false;
    bool cancel = false;

    bool operator==(const Status_Buttons&) const = default;

    /// None when the table does not name the status: the row then keeps the buttons as they are.
    static std::optional<Status_Buttons> of(VDO_Pending::Pending_Type type, const QString& role, const QString& status);
};

/// "2h" for 2 hours, "2h 30'" for two and a half. A queued write keeps its duration with a comma, and a downloaded job
/// with a point; either is read. A duration that is no number is shown as it stands.
QString shown_duration(const QString& hours);
