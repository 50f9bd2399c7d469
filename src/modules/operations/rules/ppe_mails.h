#pragma once

// The two mails of a protective-equipment check: its results, to those who follow the detector, and the items that
// were not found, to those in charge of the turbine's location. What the server has not yet said of the report
// stands as a placeholder, which the upload fills in once it knows.

#include "modules/operations/rows/ppe_rows.h"
#include "modules/operations/rows/report_rows.h"

namespace PPE_Mails {

/// "KEL: Resultado validación EPIs - OPC 7001", or "KEL-DEV: ..."; the other mail's has an en dash.
QString subject(bool results, int report_header_id);

/// The report's number, or its placeholder while the server has given none.
QString report_number_text(int report_header_id);
/// "(Correcta)" or "(Incorrecta)" once the check of the work order has settled, else the placeholder. A report
/// of a full-service user needs no check, and counts as a correct one.
QString work_order_mark(const QString& validation_state);
/// The code, escaped, and its mark; the placeholder alone while the mark is one.
QString work_order_text(const DO_OC_Report_Header& header);

/// Where the check was made, as the mails name it.
struct Place {
    QString deployment_txt;
    QString machine_txt;
};

QString results_body(const DO_OC_Report_Header& header, const Place& place);

/// What the technician said, and who they are.
struct Justification {
    QString type;
    QString text;
    QStringList missing; ///< the descriptions of the items not found
    QString lastname;
    QString firstname;
    QString personid;
    QString timezone;
    QString offset;
    QString local_time; ///< "dd/MM/yyyy HH:mm:ss"
};
QString justification_body(const DO_OC_Report_Header& header, const Place& place, const Justification& why);

/// Puts the report's number where it was missing, and in the subject. Gives whether anything changed.
bool fill_report_number(DO_DS_Send_Email& mail, int report_header_id);
/// Whether the check of the work order has come to an end, well or not. A full-service user's report has none to
/// come to, and stands as a correct one.
bool has_settled(const QString& validation_state);
/// Puts the work order's code and its mark where they were missing: "(Correcta)", or "(Incorrecta)" for a work
/// order refused or that could not be checked. Nothing while the check has not settled.
bool fill_work_order(DO_DS_Send_Email& mail, const DO_OC_Report_Header& header);

/// The recipients joined by ";", blank ones left out; in the development environment, its own list instead.
QString recipients(const QStringList& addresses);

} // namespace PPE_Mails
