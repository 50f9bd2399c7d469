#pragma once

#include "core/date_time.h"
#include "modules/operations/rows/report_rows.h"
#include "modules/operations/rows/view_rows.h"

#include <QByteArray>

/// What the technician does with a report. Each call stores its change, marked as pending, before it returns, and
/// then hands it to the upload; the screens call nothing else to write. A failure to store throws SQLite_Error and
/// leaves the report as it was.
namespace Operation_Work {

/// What the creation of a report is given.
struct New_Report {
    QString template_header_uid;
    QString deployment_uid;
    QString machine_uid;
    QString workorder_code; ///< as typed
    QString explanation;
    QString technician;
    QString supervisor;
    QString start_date; ///< when the work was done, as a table text in UTC; now when null
    /// Chosen among the turbine's open work orders that Maximo listed: it is valid, and needs no check.
    bool work_order_from_list = false;
};

/// A report of the template in the lock-out phase, with a phase for each of the template's and a step for each of
/// its steps, written together or not at all; its upload is queued only once it is stored. A step that is not done
/// is followed by the one that the template names, or, when that one has no step here, by the next that has. Gives
/// its uid.
QString create(const New_Report& report);

/// The outcome of a step: done, or not done for a reason. The image is a photo or a signature, in Base64.
struct Step_Outcome {
    bool done = true;
    QString comment;
    QByteArray image;
    QString start_date = {}; ///< when the technician began it; null keeps the one stored
    /// When she answered it, in UTC: the moment of her tap, which the screen may act on a little later. None is now.
    std::optional<Date_Time> answered_at = {};
};
/// The times of the report's phases follow.
void store_step(const QString& report_row_uid, const Step_Outcome& outcome);

/// Into its return to service, at the change of phase or when a step that cannot be done sends the technician on to a
/// later one. The time of the lock-out phase is brought up to date first.
void enter_commissioning(const QString& report_header_uid);

/// Finished, OK when every step was done. A work order not yet confirmed is checked before the header goes.
void finish(const QString& report_header_uid);
/// A report taken up again from the menu: one that has never had its work order looked at is waiting for the check,
/// or offline. Gives the stored header; none when the report is gone.
std::optional<DO_OC_Report_Header> resume(const QString& report_header_uid);

/// The report is taken up again in its return to service, or after it was sent back: the moment is its change date.
void mark_resumed(const QString& report_header_uid);

/// Another work order for the report. One picked from Maximo's list for the turbine is taken as valid; one typed is
/// checked. Gives the code as stored, with Maximo's leading zeros.
QString change_work_order(const QString& report_header_uid, const QString& code, bool picked);

/// Once a report is finished: the lock-out tools and classifications of its template, when the template's document
/// has been withdrawn and no other report in progress follows the template. Those of other templates stay.
void forget_withdrawn_template(const QString& report_header_uid);
/// Given up while in progress: the server is told, and then it is deleted.
void cancel(const QString& report_header_uid);
/// Taken off the device, once the server wholly has it and its work order is settled (`DAO_OC::Is_Deletable`, the
/// rule of deleting them all); a report with anything unsent, its protective-equipment check and mails included, stays.
/// The server's copy does not come back (`DAO_OC::Throw_Away`).
void remove_sent(const QString& report_header_uid);

/// What the photo check of the protective equipment found.
struct PPE_Check {
    std::vector<VDO_OC_Epi> items; ///< those listed, with their `detection_Status`; only the detectable ones count
    QByteArray photo;              ///< JPEG, in Base64
    QStringList detector_results;  ///< the detector's lines, kept for the results mail
    QString justification_type;    ///< why an item is missing, when one is
    QString justification;         ///< as typed
};
/// The check with the outcome of each item, its photo, and the two mails that tell of it: the results to those who
/// follow the detector, and, when an item was not found, the missing ones to those in charge of the turbine. What
/// the server has not yet said of the report is filled in by the upload. Gives the check's uid. A check without its
/// photo throws std::invalid_argument, and stores nothing.
QString record_ppe_check(const QString& report_header_uid, const PPE_Check& check);

/// Whether every part of the finished report has reached the server.
bool fully_sent(const QString& report_header_uid);

} // namespace Operation_Work
