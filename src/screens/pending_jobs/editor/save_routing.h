#pragma once

#include "modules/pending_jobs/rows/write_rows.h"
#include "modules/pending_jobs/views/vdo_pending.h"

/// What the editor's general-data panel hands over when the user saves a job.
struct Job_Save {
    enum class Action { creating, modifying };

    DO_Pending job;
    std::vector<Material_Write> materials;
    Action action = Action::creating;
    /// "y" when the user changed the job's status, "n" otherwise; empty for a creation.
    QString status_changed;
    /// The job is a write that Maximo refused, corrected to be sent again.
    bool conflict = false;
    /// Of the job's write: new for a new job, that of the queued or refused write being edited.
    QString PK;
};

/// Where a job saved in the editor goes. While a checklist or operation row is open, the job waits with the row's
/// other deferred actions and reaches Maximo when the row is accepted; otherwise, and always when it corrects a refused
/// write, it is queued for Maximo at once.
///
/// It keeps the editor's two keys: `ticket_id` of the job shown ("-1" for a new job, empty once closed) and `pk` of the
/// write shown or just saved ("-1" for a job never saved, empty once closed).
class Save_Routing {
public:
    enum class Route { deferred, direct };

    struct Outcome {
        Route route;
        /// The job as the attachments panel shows it from now on, under its write's key.
        VDO_Pending shown;
        /// The attachments panel treats the job as one that Maximo does not have yet.
        bool attachments_as_write = false;
    };

    Outcome save(const Job_Save& save);

    /// The editor closes. Files added to a job that was never saved have no job to follow, so they are dropped.
    void close();

    /// Maximo has created the job written under `pk`. True when that is the job shown, which then takes the ticket.
    bool take_ticket(const QString& pk, const QString& ticket_id);

    void show_new() { pk_ = ticket_id_ = "-1"; }
    void show_stored(const QString& ticket_id) {
        pk_ = "-1";
        ticket_id_ = ticket_id;
    }
    void show_write(const QString& pk, const QString& ticket_id) {
        pk_ = pk;
        ticket_id_ = ticket_id;
    }

    const QString& pk() const { return pk_; }
    const QString& ticket_id() const { return ticket_id_; }

private:
    Outcome create(const Job_Save& save, bool deferred);
    Outcome modify(const Job_Save& save, bool deferred);

    QString pk_ = "-1";
    QString ticket_id_ = "-1";
};
