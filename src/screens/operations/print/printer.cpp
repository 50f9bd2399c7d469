/*
 * Runs a print job for the open report from request to final message. Print refuses a bad or
 * second request, reads the report afresh and fixes the label's texts, then hands them to
 * Generate_PDF_Print. That routine has the label built once on a worker and prints the file once
 * per copy, collecting failures instead of stopping at the first. Job_Slot marks the job as
 * running for as long as the routine lives, and is_printing reads that mark.
 */
#include "screens/operations/print/printer.h"

#include "core/log.h"
#include "core/modules.h"
#include "core/words.h"
#include "modules/assets/queries/dao_listable.h"
#include "modules/operations/open_report.h"
#include "modules/operations/printer/label_builder.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "platform/device.h"
#include "platform/toasts.h"
#include "ui/dialogs/pop_up_handler.h"

namespace {

// Written only by Job_Slot, so the mark follows the life of the routine that holds the slot.
bool job_under_way = false;

/// Holds the one place for a job while it lives, also when its routine is cancelled.
struct Job_Slot {
    Job_Slot() { job_under_way = true; }
    ~Job_Slot() { job_under_way = false; }
    Q_DISABLE_COPY_MOVE(Job_Slot)
};

// Takes the first match, and gives an empty text when there is none, so the label line is still
// built.
QString text_of(Structure_Level level, const QString& uid) {
    const DAO_Listable::Choices found = DAO_Listable::Get_Listable_Data_By_Filter_And_Uid(level, uid);
    return found.empty() ? QString("") : found.front().Text;
}

/// The report with its counters; one whose turbine is gone keeps its own texts and counts its steps.
std::optional<VDO_OC_Report_Header> read_report(const QString& report_header_uid) {
    if (auto report = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Vdo(report_header_uid))
        return report;
    const auto stored = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report_header_uid);
    if (!stored)
        return std::nullopt;
    VDO_OC_Report_Header report;
    // Copies only the stored base part; the fields that the view adds are filled in below or keep
    // their defaults.
    static_cast<DO_OC_Report_Header&>(report) = *stored;
    report.total_rows =
        QString::number(DAO_OC_Report_Row::Select_Report_Rows_By_Header_Report_Uid_Do(report_header_uid).size());
    report.report_group_description = "";
    return report;
}

/// One dialog: what failed, and each reason on a line of its own, in her language. The driver's and the builder's
/// own messages go to the log.
void tell_failure(const QStringList& lines) {
    Pop_Up_Handler::Create(word("txt_Printer_Info"), lines.join('\n'), {}, word("txt_Aceptar"));
}

} // namespace

// Making the printer handler starts its device search, so the search begins when this singleton is
// first made.
Printer::Printer() : printer_(this) {}

bool Printer::is_printing() {
    return job_under_way;
}

void Printer::Print(int number_copies, int actual_row_index) {
    // Zero or negative counts are dropped without a message.
    if (number_copies < 1)
        return;
    if (is_printing()) {
        device().toasts().show(word("txt_Printing_Under_Way"));
        return;
    }
    // Only the uid is taken from the shared report; the contents are read again. A missing report
    // and one that cannot be read both end in the same dialog.
    const auto& open = Shared::Actual_Report_Header;
    report_Header = open ? read_report(open->report_header_uid) : std::nullopt;
    if (!report_Header) {
        tell_failure({word("txt_Label_Not_Built")});
        return;
    }
    // The texts are fixed here, so the label does not follow a report opened while the job runs.
    Generate_PDF_Print(number_copies, texts_of(*report_Header, actual_row_index, device().clock().now_local()));
}

// Takes the time as an argument instead of reading the clock. Step 3 of a report with 12 rows ends
// the description in "(3/12)".
PDF_Print Printer::texts_of(const VDO_OC_Report_Header& report, int actual_row_index, const QDateTime& now) {
    return {.Agent_Name = report.technician,
            .Wind_Farm_And_Machine = text_of(Structure_Level::deployment, report.deployment_uid) + "   " +
                                     text_of(Structure_Level::machine, report.machine_uid),
            .Header_Name_And_Status = report.report_header_name + ": " + report.report_group_description,
            .Step_Index_And_Header_Description = report.report_header_description + " (" +
                                                 QString::number(actual_row_index) + "/" + report.total_rows + ")",
            .Print_Date = general_date_time(now)};
}

QString Printer::general_date_time(const QDateTime& moment, const QLocale& culture) {
    QString time = culture.timeFormat(QLocale::ShortFormat);
    // Adds seconds right after the minutes: "h:mm AP" becomes "h:mm:ss AP" and "HH:mm" becomes
    // "HH:mm:ss". A pattern that already has seconds, or has no "mm", is used as it is.
    if (!time.contains('s')) {
        const qsizetype minutes = time.indexOf("mm");
        if (minutes >= 0)
            time.insert(minutes + 2, ":ss");
    }
    return culture.toString(moment, culture.dateFormat(QLocale::ShortFormat) + ' ' + time);
}

// Does not check for a running job itself; Print does so before calling it. Both arguments are
// copies, so they last across the waits.
Routine Printer::Generate_PDF_Print(int number_copies, PDF_Print print_doc) {
    // Taken before the first wait, so a second Print is refused from then on; every way out of the
    // routine gives it back.
    const Job_Slot slot;
    const Dialog sending =
        Pop_Up_Handler::Create_PopUp_Sin_Boton(word("txt_Printer_Info"), word("txt_Enviando_Impresion"));
    co_await wait(1s);

    QString build_error;
    const std::vector<Label_Builder>& builders = Modules::all<Label_Builder>();
    if (builders.empty()) {
        build_error = "No label builder is installed";
    } else {
        try {
            // Only the first installed builder is used. The worker gets copies of the texts and
            // the count, and a std::exception that comes out of the wait is turned into
            // build_error.
            co_await in_background(
                [build = builders.front().build, print_doc, number_copies] { build(print_doc, number_copies); });
        } catch (const std::exception& error) {
            build_error = QString::fromUtf8(error.what());
        }
    }
    // Without a label nothing is sent to the printer; the sending dialog goes before the failure
    // is shown.
    if (!build_error.isEmpty()) {
        Debug_Handler::Debug_Message_Show("The label was not built: " + build_error, Shared::modules::OC);
        if (sending)
            sending->Destroy();
        tell_failure({word("txt_Label_Not_Built")});
        co_return;
    }

    QStringList reasons;
    for (int copy = 1; copy <= number_copies; ++copy) {
        if (sending)
            sending->message.set_text(word("txt_Printing_Copy").arg(copy).arg(number_copies));
        // A fresh outcome for each copy, because the driver sets close_failed but does not clear
        // it, and an old one would make a later failure look retryable.
        auto outcome = std::make_shared<Printer_Outcome>();
        co_await printer_.TryPrintPDF(printer_._rutaFile, outcome);
        // A failed copy does not end the loop. If copy 2 of 3 fails, copy 3 is still tried, and
        // the final dialog opens with the counts 1 and 3 followed by the reason for copy 2.
        if (!outcome->ok) {
            reasons << word("txt_Print_Copy_Failed").arg(copy).arg(word(word_of(outcome->fault)));
            Debug_Handler::Debug_Message_Show(QString("Copy %1 not printed: %2").arg(copy).arg(outcome->message),
                                              Shared::modules::OC);
        }
    }
    if (sending)
        sending->Destroy();
    if (!reasons.isEmpty())
        tell_failure(QStringList{word("txt_Print_Failed").arg(reasons.size()).arg(number_copies)} + reasons);
}
