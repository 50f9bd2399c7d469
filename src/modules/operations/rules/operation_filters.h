#pragma once

#include "core/app_config.h"
#include "modules/documents/rows/do_kel_repository.h"
#include "modules/operations/rows/view_rows.h"

#include <QStringList>

#include <map>
#include <vector>

/// Which templates and reports pass the filters of the critical-operation menu: the advanced panel's fields, its two
/// status choices, and the quick search boxes of each tab.
namespace OC_Filters {

using Fields = App_Config::Critical_Operations_Fields;

/// A status that a filter offers: its uid, and its name in the language in use.
struct DO_OC_Status {
    QString status_uid;
    QString status_name;
};

/// Discharge and commissioning, for the reports in progress.
std::vector<DO_OC_Status> phases();
/// Finished correctly and finished with faults, for the sent ones.
std::vector<DO_OC_Status> results();

/// Upper case by the rules of the language in use, as the status buttons show a name.
QString in_capitals(const QString& text);

/// The uid of the status whose name, in capitals, is exactly the label; null when none is, which is no filter.
QString status_of_label(const std::vector<DO_OC_Status>& choices, const QString& label);
/// The name in capitals of the status with that uid; null when none has it.
QString label_of_status(const std::vector<DO_OC_Status>& choices, const QString& status_uid);

/// The values of the advanced panel by field: typed texts, days as "yyyy-MM-dd", status uids. A null or empty value
/// asks for nothing.
using Values = std::map<Fields, QString>;

/// A stored date's day in UTC as "yyyy-MM-dd", with or without a time and its milliseconds; null when it has none.
QString stored_day(const QString& stored);

// The advanced panel. A field that is asked for must be present on the row and match.

/// By the document's version and code.
bool document_passes(const DO_KEL_repository& document, const Values& values);
/// By the template's description.
bool template_passes(const DO_OC_Template_Header& header, const Values& values);
/// By the description, the phase and the day the report was started.
bool in_progress_passes(const DO_OC_Report_Header& report, const Values& values);
/// By the description, the result, and the days it was started and finished.
bool sent_passes(const DO_OC_Report_Header& report, const Values& values);

// The quick search boxes. Texts are compared in lower case, and neither an empty text nor a row without the field
// narrows anything.

/// Whether `field` holds `text`; the in-progress box also drops every blank on both sides.
bool holds(const QString& field, const QString& text, bool ignoring_blanks = false);

/// A template of the master tab: its name, its version, and a document among those whose name held the typed text
/// (`document_ids`; every document when that text is empty).
bool quick_master_passes(const DO_OC_Template_Header& header, const QString& name, const QString& version,
                         const std::vector<int>& document_ids, bool any_document);

/// A day of a stored date in the order in which the language shows it; empty when the stored text is no date.
QString shown_day(const QString& stored);

/// A report of the sent tab: its start and end day as shown contain the typed texts, and its name the typed one;
/// with `only_uploaded`, its header is no longer waiting to be sent.
bool quick_sent_passes(const DO_OC_Report_Header& report, const QString& start, const QString& finish,
                       const QString& name, bool only_uploaded);

} // namespace OC_Filters
