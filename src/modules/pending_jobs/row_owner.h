#pragma once

#include "core/run_state.h"
#include "core/shared_enums.h"
#include "modules/pending_jobs/rows/do_pending.h"

#include <QStringList>

#include <functional>

class Modules;

/// What pending jobs need of a module whose rows they are linked to: checklists, or critical operations.
///
///     Row_Owner::add(modules, std::make_shared<Checklist_Rows>());
class Row_Owner {
public:
    struct Row {
        QString header_uid; ///< the checklist or report that holds it
        QString user_uid;
        QString priority = {}; ///< how soon a fault found there must be resolved: "O1", "O2", "R", or anything else
    };

    virtual ~Row_Owner() = default;

    static void add(Modules& modules, std::shared_ptr<Row_Owner> owner);
    /// For an origin whose module is not installed, an owner without rows.
    static Row_Owner& of(Shared::PJ_Types origin);
    static Row_Owner& of(const QString& relation_Origin);

    virtual Shared::PJ_Types origin() const = 0;
    /// Null when the object is not one of this module's rows.
    virtual QString uid_of(const DO& row) const = 0;
    virtual std::optional<Row> find_row(const QString& row_uid) const = 0;
    virtual QStringList row_uids(const QString& header_uid) const = 0;
    /// Maximo's identifier for the code of a work order: a checklist's own, or one validated for an operation.
    virtual QString work_order_id(const QString& code) const = 0;

    // The rest concerns checklists only.

    /// The turbine of every header.
    virtual std::vector<Shared::Delete_Struct> turbines() const { return {}; }
    /// Stores the row's `is_pending_job_created`.
    virtual void set_has_job(const QString& /*row_uid*/, bool /*has_job*/) {}
    /// A page of links has been stored: marks the rows that now have a job, and rewrites those whose state that
    /// changes. On a worker thread.
    virtual void links_downloaded() {}
    /// Clears the answer of the row and of those that depend on it, withdraws their photos, and queues the uploads.
    virtual void clear_answer(const QString& /*row_uid*/) {}
    /// Deletes from the device a checklist that the back end has closed. False when it was not there.
    virtual bool delete_closed(const QString& /*header_uid*/) { return false; }
};

/// Registry entry: tells whether the user was last in the checklists or in the critical operations.
struct Job_Origin_Source {
    std::function<Shared::PJ_Types()> current;
};

/// By the scenes visited; CLD when they do not say.
Shared::PJ_Types current_job_origin();

namespace Shared {
/// The checklist or operation row whose jobs are being worked on. It outlives the visit, so it means something only
/// while `From_APP_To_Pending_Jobs` is set.
RUN_STATE(std::shared_ptr<DO>, PJ_Row, nullptr);
} // namespace Shared

/// The uid of `Shared::PJ_Row`; null unless it is a row of that origin.
QString open_row_uid(Shared::PJ_Types origin);
