#pragma once

#include "modules/operations/rows/report_rows.h"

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
};

/// A report of the template in the lock-out phase, with a phase for each of the template's and a step for each of
/// its steps. Gives its uid.
QString create(const New_Report& report);

/// The outcome of a step: done, or not done for a reason. The image is a photo or a signature, in Base64.
struct Step_Outcome {
    bool done = true;
    QString comment;
    QByteArray image;
};
void store_step(const QString& report_row_uid, const Step_Outcome& outcome);

/// Finished, OK when every step was done.
void finish(const QString& report_header_uid);
/// Given up while in progress: the server is told, and then it is deleted.
void cancel(const QString& report_header_uid);

/// Whether every part of the finished report has reached the server.
bool fully_sent(const QString& report_header_uid);

} // namespace Operation_Work
