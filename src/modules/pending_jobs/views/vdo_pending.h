#pragma once

#include "core/rows/generic_rows.h"
#include "core/run_state.h"
#include "modules/pending_jobs/rows/do_pending.h"

#include <functional>

/// A job in a list. The list's builder gives each row its own `id`, and its callbacks.
struct VDO_Pending : ListableDO, IListable2 {
    /// Decides which status buttons the row offers.
    enum class Pending_Type { OT, LOCATION, PENDING_MODULE };

    ROW_BEGIN(VDO_Pending, ListableDO);
    FIELD(QString, job_id); ///< the ticket number
    FIELD(QString, ticketuid);
    FIELD(QString, pending_uid); ///< the `request_UID` of its deferred action, if it is one
    FIELD(QString, PK);          ///< of its write, if it has one
    FIELD(QString, worktype);
    FIELD(QString, description);
    FIELD(QString, long_description);
    FIELD(QString, memo); ///< typed by the user who cancels it
    FIELD(QString, status);
    FIELD(QString, priority);
    FIELD(QString, hours);
    FIELD(QString, location_desc);
    FIELD(QString, supervisor);
    FIELD(QString, target_start);                 ///< in the language's order, so never to be read back
    FIELD(std::optional<Date_Time>, target_date); ///< the same moment, in UTC
    FIELD(QString, jpnum);
    FIELD(QString, current_ot);
    FIELD(QString, original_ot);
    FIELD(bool, notify_by_mail);
    FIELD(bool, has_security);
    FIELD(bool, local_data); ///< Maximo does not have it yet
    FIELD(bool, is_conflict);
    FIELD(QString, genericloc);
    PRESET_FIELD(bool, show_not_realized, true);
    PRESET_FIELD(bool, show_realized, true);
    FIELD(bool, is_Location);
    FIELD(QString, requiereind);
    FIELD(Pending_Type, pending_Type);
    FIELD(QString, request_ID); ///< of its write
    FIELD(QString, siteID);
    FIELD(QString, location);
    FIELD(QString, locations2);
    FIELD(QString, machine_desc);
    ROW_END();

    std::function<void(VDO_Pending&)> onclick;
    std::function<void(const QString& status, VDO_Pending&)> swap_Status_Click;

    static VDO_Pending from(const DO_Pending& job);
    /// With the text of its turbine, when that is already known.
    static VDO_Pending from(const DO_Pending& job, const QString& turbine);
    /// For a whole list: each turbine is looked up once.
    static std::vector<std::shared_ptr<VDO_Pending>> from(const std::vector<DO_Pending>& jobs);

    QString Get_UID() const override { return QString::number(id); }
    QString Get_Text() const override { return texto; }
};

namespace Shared {
/// The job that the pending-job editor opens on.
RUN_STATE(VDO_Pending, Current_VDO_Pending, );
} // namespace Shared
