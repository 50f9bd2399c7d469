/*
 * Decides which templates, documents and reports pass the menu's filters, and turns report states
 * into labels and back. Two families of tests work on the rows: those that take Values let an
 * unset field pass but reject a row whose text is blank where a field is set, while the quick
 * searches also pass the blank row. Every test joins its conditions with "and", and nothing is
 * kept between calls.
 */
#include "modules/operations/rules/operation_filters.h"

#include "core/date_time.h"
#include "core/shared.h"
#include "core/words.h"

#include <QLocale>

#include <algorithm>

namespace OC_Filters {

namespace {

// A field that is missing and one that holds an empty text give the same result, which the tests
// below take as no restriction.
QString value_of(const Values& values, Fields field) {
    const auto found = values.find(field);
    return found == values.end() ? QString() : found->second;
}

/// The field is asked for, and the row's text holds it in any case.
bool contains(const QString& row_text, const Values& values, Fields field) {
    const QString wanted = value_of(values, field);
    return wanted.isEmpty() || (!row_text.isEmpty() && row_text.toLower().contains(wanted.toLower()));
}

// Unlike contains, this compares the whole text and minds the case.
bool equals(const QString& row_text, const Values& values, Fields field) {
    const QString wanted = value_of(values, field);
    return wanted.isEmpty() || (!row_text.isEmpty() && row_text == wanted);
}

// The wanted day is compared as text, so it must be written just as stored_day returns it. A row
// without a readable date fails once a day is asked for.
bool on_day(const QString& stored, const Values& values, Fields field) {
    const QString wanted = value_of(values, field);
    return wanted.isEmpty() || (!stored_day(stored).isEmpty() && stored_day(stored) == wanted);
}

} // namespace

std::vector<DO_OC_Status> phases() {
    return {{Shared::Report_Status_Discharge, word("txt_OC_On_Discharge")},
            {Shared::Report_Status_Commissioning, word("txt_OC_On_Service")}};
}

std::vector<DO_OC_Status> results() {
    return {{Shared::Report_Status_Finished_OK, word("txt_Finished_OK")},
            {Shared::Report_Status_Finished_No_OK, word("txt_Finished_No_OK")}};
}

// Capitals follow the rules of the app's language, so a label can be found again only if it was
// made with the same language.
QString in_capitals(const QString& text) {
    return QLocale(LocalizationManager::GetLang()).toUpper(text);
}

// The label must already be in capitals. An unknown one gives an empty text, which as a filter
// value restricts nothing.
QString status_of_label(const std::vector<DO_OC_Status>& choices, const QString& label) {
    const auto found = std::ranges::find_if(
        choices, [&](const DO_OC_Status& choice) { return in_capitals(choice.status_name) == label; });
    return found == choices.end() ? QString() : in_capitals(found->status_uid);
}

QString label_of_status(const std::vector<DO_OC_Status>& choices, const QString& status_uid) {
    const auto found =
        std::ranges::find_if(choices, [&](const DO_OC_Status& choice) { return choice.status_uid == status_uid; });
    return found == choices.end() ? QString() : in_capitals(found->status_name);
}

// Cuts off the time by keeping ten characters, and gives an empty text when these don't parse as a
// day.
QString stored_day(const QString& stored) {
    const QString day = stored.trimmed().left(10);
    return Date_Time::parse(day, App_Config::DB_DATETIME_SERVER_FORMAT_ONLY_DATE) ? day : QString();
}

bool document_passes(const DO_KEL_repository& document, const Values& values) {
    return contains(document.Repository_version, values, Fields::Version) &&
           contains(document.Repository_code, values, Fields::Code);
}

bool template_passes(const DO_OC_Template_Header& header, const Values& values) {
    return contains(header.template_header_description, values, Fields::Master_Description);
}

// Tests the fields only: without a chosen status a finished report passes too, so the caller has
// to select the phases.
bool in_progress_passes(const DO_OC_Report_Header& report, const Values& values) {
    return contains(report.report_header_description, values, Fields::InProgress_Description) &&
           equals(report.report_status_uid, values, Fields::InProgress_Status) &&
           on_day(report.report_header_start_date, values, Fields::Date);
}

// The days are exact matches, not the ends of a range: asking for a start on the 3rd and a finish
// on the 5th rejects a report that ran from the 3rd to the 4th.
bool sent_passes(const DO_OC_Report_Header& report, const Values& values) {
    return contains(report.report_header_description, values, Fields::Sent_Description) &&
           equals(report.report_status_uid, values, Fields::Sent_Status) &&
           on_day(report.report_header_start_date, values, Fields::Start_Date) &&
           on_day(report.report_header_end_date, values, Fields::Finish_Date);
}

// With blanks ignored, "b1" is found in "AB 12", since both sides are reduced first, to "b1" and
// "ab12".
bool holds(const QString& field, const QString& text, bool ignoring_blanks) {
    QString haystack = field.toLower(), needle = text.toLower();
    if (ignoring_blanks) {
        haystack.remove(' ');
        needle.remove(' ');
    }
    // An empty field passes whatever is typed, so rows lacking the value stay in the list.
    return needle.isEmpty() || haystack.isEmpty() || haystack.contains(needle);
}

bool quick_master_passes(const DO_OC_Template_Header& header, const QString& name, const QString& version,
                         const std::vector<int>& document_ids, bool any_document) {
    // With any_document false, an empty list of ids lets no template through.
    return holds(header.template_header_name, name) && holds(header.version, version) &&
           (any_document || std::ranges::find(document_ids, header.repository_id) != document_ids.end());
}

QString shown_day(const QString& stored) {
    const QString day = stored_day(stored);
    if (day.isEmpty())
        return {};
    // The result is dereferenced unchecked because stored_day has already parsed this text with
    // the same format.
    return Date_Time::parse(day, App_Config::DB_DATETIME_SERVER_FORMAT_ONLY_DATE)->to_string(Shared::Date_Format());
}

// Dates are searched as they are displayed, so part of a day is enough. A report without a
// readable end date passes any finish text.
bool quick_sent_passes(const DO_OC_Report_Header& report, const QString& start, const QString& finish,
                       const QString& name, bool only_uploaded) {
    return holds(shown_day(report.report_header_start_date), start) &&
           holds(shown_day(report.report_header_end_date), finish) && holds(report.report_header_name, name) &&
           (!only_uploaded || !report.pending);
}

} // namespace OC_Filters
