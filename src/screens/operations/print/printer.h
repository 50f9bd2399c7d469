#pragma once

#include "core/routine.h"
#include "core/singleton.h"
#include "modules/operations/printer/pdf_print.h"
#include "modules/operations/rows/view_rows.h"
#include "screens/operations/print/external_printer_handler.h"

#include <QLocale>

/// The print job of the lock-out label of a step of the open report: it collects the label's texts, has the label
/// built on a worker, and sends it to the printer once for each copy. One job runs at a time, and it goes on when
/// its scene ends; the sending dialog stays until the last copy is sent, and one dialog then names every copy that
/// failed and why.
class Printer : public Singleton<Printer> {
public:
    Printer();

    /// Prints `number_copies` labels of step `actual_row_index` of `Shared::Actual_Report_Header`.
    void Print(int number_copies, int actual_row_index);

    /// The label of that step of that report, dated `now`.
    static PDF_Print texts_of(const VDO_OC_Report_Header& report, int actual_row_index, const QDateTime& now);
    /// The moment in the culture's general pattern: its short date, then its time with the seconds.
    static QString general_date_time(const QDateTime& moment, const QLocale& culture = QLocale());

    /// Whether a job is under way.
    static bool is_printing();

    Routine Generate_PDF_Print(int number_copies, PDF_Print print_doc);

    External_Printer_Handler& printer() { return printer_; }

private:
    External_Printer_Handler printer_;
    std::optional<VDO_OC_Report_Header> report_Header;
};
