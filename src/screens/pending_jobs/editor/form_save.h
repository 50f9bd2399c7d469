#pragma once

#include "screens/pending_jobs/editor/job_form.h"
#include "screens/pending_jobs/editor/save_routing.h"

/// What the general-data panel knows of the job it shows, which decides how it is saved.
struct Panel_Keys {
    /// Maximo has the job, under `ticket_id`: a save changes it.
    bool existing = false;
    QString ticket_id;
    /// A write that Maximo refused is being corrected.
    bool conflict = false;
    /// A queued write is shown.
    bool is_write = false;
    /// Of the write shown; for a job not written yet, the one that its first save takes, and every later one.
    QString pk;

    /// Maximo has created the job of the write shown: from now on it is changed, not created again.
    void confirmed(const QString& confirmed_ticket_id) {
        existing = true;
        ticket_id = confirmed_ticket_id;
    }
};

/// The job that the form saves, with `memo` typed for a cancellation. None when what the job needs is gone: the
/// job stored for its ticket, or the checklist or report that places a new one.
std::optional<Job_Save> job_to_save(const Job_Form& form, Panel_Keys& keys, const QString& memo);

/// After a save is routed: the jobs that the row's pop-up showed as to be cancelled or deleted, and that have just
/// been changed, show as they are again.
void forget_cancellation_shown(const DO_Pending& job);

/// Whether the editor stays open after the save: only while a refused change of a job that Maximo has is corrected.
inline bool stays_open_after(const Job_Save& save) {
    return save.conflict && save.action == Job_Save::Action::modifying;
}
