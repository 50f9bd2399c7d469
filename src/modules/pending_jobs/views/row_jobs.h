#pragma once

#include "core/run_state.h"
#include "modules/pending_jobs/rows/write_rows.h"
#include "modules/pending_jobs/views/vdo_pending.h"

#include <QStringList>

/// The pending jobs of one checklist or operation row, as the user sees them while editing it: what is stored, with
/// what the edit holds in `Shared` laid over it. Reading changes nothing.
namespace Row_Jobs {

/// How an entry opens in the job editor.
enum class Opening {
    none,       ///< it cannot be opened from here
    downloaded, ///< as Maximo sent it
    written,    ///< as the edit or the write queue holds it
};

struct Entry {
    VDO_Pending job;
    Opening opening = Opening::none;
};

/// Whether two entries are one job: by ticket number, or by the key of its write while it has none.
bool same_job(const VDO_Pending& a, const VDO_Pending& b);

/// The entry of a queued or refused write.
VDO_Pending from_write(const Pending_Write_Data& write);

/// The row's jobs: those linked to it, the deferred changes and creations of the edit, and its queued writes; without
/// those that the edit takes off it. Numbered from 0.
std::vector<Entry> of_row(const QString& row_uid);

/// Has every deferred change and creation of the row held for editing again, by its `request_UID`.
void hold_for_editing(const QString& row_uid);

/// What can be linked to the row: the queued creations of other rows, the turbine's open jobs not linked to it yet, and
/// the jobs taken off a row in this edit. Numbered from 0.
std::vector<Entry> of_machine(const QString& row_uid, const QString& siteid, const QString& location);

/// The site and the location of a machine code: "NAV.ALV.07" gives "NAV" and "ALV.07".
std::pair<QString, QString> site_and_location(const QString& machine_code);

// What the user does to a job of the row. While the row is edited (`answer`), it waits in `Shared` for the row to be
// accepted; from the checklist's list, it is done at once.

/// Drops a deferred creation or change, or else has the edit take the job off the row. Its deferred files go too.
void delete_from_row(const VDO_Pending& job);
/// Has the edit cancel the job for the row.
void cancel_from_answer(VDO_Pending job);
/// Withdraws a job written from this row, or removes the row's link to it. A job raised for this row alone is
/// cancelled in Maximo first. True when Maximo had linked the job elsewhere meanwhile, which the user is told.
bool delete_from_list(const VDO_Pending& job, const QString& row_uid);
/// Marks the link cancelled, queues the change that Maximo needs, and uploads the link's removal. A job raised for this
/// row alone is cancelled; any other keeps its status, as mandatory as its remaining rows make it.
void cancel_from_list(const VDO_Pending& job, const QString& row_uid);

/// The one action that a row's entry offers besides opening it.
enum class Action { none, delete_job, cancel_job, associate };
/// In a list of what can be linked, association; else by what holds the job to the row, and by whom it was raised.
/// `origin` is "CLD" or "OC".
Action action_for(const VDO_Pending& job, const QString& row_uid, const QString& origin, bool machine_list);

/// Has the job editor open on a job of the turbine, to link it to the row: as written when a write of it waits, so
/// that a save carries that write on.
void prepare_association(const VDO_Pending& job);

/// The job's materials, one line for each item with the quantities of a repeated one added up, with a comma.
std::vector<Material_Write> materials_of(const QString& ticketid);

} // namespace Row_Jobs

namespace Shared {
/// The row's pop-up shows what can be linked to the row rather than the row's own jobs.
RUN_STATE(bool, Pending_Machine_List, false);
} // namespace Shared
