/*
 * Runs print jobs from the request to the dots on a simulated printer, and checks the dialogs and
 * toasts shown on the way. The fixture stores one report with its farm, turbine and steps and
 * makes it the open one. A test then sets the printer's state, calls Print with a number of copies
 * and a step, and lets the job end with finish_job() before it looks at labels and pop-ups.
 * Expected labels are built again from the same report and the same moment, because the print date
 * is part of the label.
 */
#include "label_files.h"

#include "core/modules.h"
#include "core/words.h"
#include "db/db_access.h"
#include "db/table_entry.h"
#include "modules/assets/rows/structure.h"
#include "modules/operations/label/complete_pdf_to_print.h"
#include "modules/operations/open_report.h"
#include "modules/operations/printer/file_access.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/tables.h"
#include "platform/files.h"
#include "screens/operations/print/printer.h"
#include "support/device/captured_errors.h"
#include "support/journey/journey.h"
#include "ui/viewers/pdf_document.h"

namespace {

/// The print job of a step's label, from the copies dialog to the stand-in printer.
struct Label_Print : Journey {
    Label_Print() {
        add_scene("Steps");
        open("Steps");
        store_report();
    }

    // The rows hang together by their uids: D7 ties the turbine and the header to the farm, M70
    // the header to the turbine, R1 the group to the header and R1-G1 the steps to the group. Nine
    // steps are stored, which is where the 9 of "(2/9)" in the label texts comes from.
    void store_report() {
        Data_Tools::Create_Tables_If_Not_Exists();
        DO_KEL_deployment farm;
        farm.Deployment_id = 7;
        farm.Deployment_uid = "D7";
        farm.Deployment_txt = "Ágreda";
        database(App_Config::DB_KEL).InsertOrReplace(farm);
        DO_KEL_machine turbine;
        turbine.Machine_id = 70;
        turbine.Machine_uid = "M70";
        turbine.Machine_txt = "AG-07";
        turbine.Machine_Code = "AGR.GD.AG07";
        turbine.Deployment_uid = "D7";
        database(App_Config::DB_KEL).InsertOrReplace(turbine);

        DO_OC_Report_Header header;
        header.report_header_uid = "R1";
        header.report_header_name = "Descargo de aerogenerador";
        header.report_header_description = "Bloqueo del rotor";
        header.technician = "Lucía Peña";
        header.machine_uid = "M70";
        header.deployment_uid = "D7";
        operations_db().InsertOrReplace(header);
        DO_OC_Report_Group phase;
        phase.report_group_uid = "R1-G1";
        phase.report_header_uid = "R1";
        phase.report_group_order = 1;
        operations_db().InsertOrReplace(phase);
        for (int step = 1; step <= 9; ++step) {
            DO_OC_Report_Row row;
            row.report_row_uid = "R1-S" + QString::number(step);
            row.report_group_uid = "R1-G1";
            row.report_row_order = step;
            operations_db().InsertOrReplace(row);
        }
        // Print() is handed just a number of copies and a step, so the report has to be made the
        // open one here.
        Shared::Actual_Report_Header = header;
    }

    // Lets a second pass on the device's clock, waits for the job to report its end, then draws,
    // so that pop-ups opened or closed by the job are up to date when a test counts them.
    void finish_job() {
        advance(1s);
        wait_until([] { return !Printer::is_printing(); }, "the end of the job");
        draw();
    }

    /// The label as the job should have built it for that step, asked for at that moment.
    static Label_Files label_of_step(int step, const QDateTime& asked) {
        // The selection is dereferenced unchecked, so this may be called only while the turbine's
        // row is stored: without it the report is not found.
        const auto report = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Vdo("R1");
        return Complete_PDF_To_Print::Complete_PDF_ToPrint(Printer::texts_of(*report, step, asked), 1);
    }

    // Refers to the device's own printer, so a state set here is the one that the job meets.
    Stand_In_Printer& printer = device.printer_ports();
};

TEST_F(Label_Print, copies_reach_the_printer_each_as_the_label_page_and_the_dialogs_close) {
    // Taken before the job starts. finish_job() moves the clock, and a label built for a later
    // second would carry another print date and differ in its dots.
    const QDateTime asked = device.clock().now_local();
    Printer::Instance().Print(3, 2);
    draw();
    EXPECT_TRUE(dialog().shows_text(word("txt_Enviando_Impresion")));
    picture("sending");
    finish_job();

    const Label_Files label = label_of_step(2, asked);
    // Stops the test here if the label was not built, since its file is read below.
    ASSERT_TRUE(label.built()) << label.error;
    ASSERT_EQ(printer.labels.size(), 3u);
    for (const QImage& printed : printer.labels)
        EXPECT_EQ(printed, expected_dots(label.resizedFile));
    // Three copies give three closes: the link is opened and closed for each copy and not kept for
    // the whole job.
    EXPECT_EQ(printer.closes, 3) << "closed after every copy";
    EXPECT_EQ(printer.links_open, 0);
    EXPECT_EQ(pop_up_count(), 0) << "nothing failed, so nothing is left to read";

    // The printer's picture beside the page it was sent.
    const QDir folder(QDir(QUrl(url_of("..")).toLocalFile()).filePath("build/screens"));
    printer.labels[0].save(folder.filePath("Steps-label-printed.png"));
    Pdf_Document::load(*read_file(label.resizedFile))->render(0, 384).save(folder.filePath("Steps-label-page.png"));
}

TEST_F(Label_Print, the_label_texts_come_from_the_open_report_and_the_moment_of_the_request) {
    const auto report = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Vdo("R1");
    ASSERT_TRUE(report);
    const PDF_Print texts = Printer::texts_of(*report, 2, device.clock().now_local());
    EXPECT_EQ(texts.Agent_Name, "Lucía Peña");
    EXPECT_EQ(texts.Wind_Farm_And_Machine, "Ágreda   AG-07");
    EXPECT_TRUE(texts.Header_Name_And_Status.startsWith("Descargo de aerogenerador: "));
    EXPECT_EQ(texts.Step_Index_And_Header_Description, "Bloqueo del rotor (2/9)");
    EXPECT_TRUE(texts.Print_Date.contains("10:00:")) << texts.Print_Date; // 09:00 UTC in Madrid
    // The culture's general pattern, with the seconds.
    const QDateTime moment(QDate(2026, 3, 9), QTime(16, 5, 7));
    // The same moment in two cultures: day first and a 24 hour clock in Spain, month first and 4
    // PM for 16 hours in the United States.
    EXPECT_EQ(Printer::general_date_time(moment, QLocale(QLocale::Spanish, QLocale::Spain)), "9/3/26 16:05:07");
    EXPECT_EQ(Printer::general_date_time(moment, QLocale(QLocale::English, QLocale::UnitedStates)),
              "3/9/26 4:05:07 PM");

    // A turbine that is gone leaves its text empty, and the report its own.
    database(App_Config::DB_KEL).Execute("DELETE FROM DO_KEL_machine");
    // Without the turbine the whole selection comes back empty, although the row of R1 is still
    // stored. The job that follows must print its label all the same and raise no pop-up.
    ASSERT_FALSE(DAO_OC_Report_Header::Select_Report_Header_By_Uid_Vdo("R1"));
    Printer::Instance().Print(1, 4);
    finish_job();
    EXPECT_EQ(printer.labels.size(), 1u);
    EXPECT_EQ(pop_up_count(), 0);
}

TEST_F(Label_Print, failed_copies_are_named_in_one_dialog_at_the_end) {
    printer.out_of_paper = true;
    Printer::Instance().Print(2, 1);
    finish_job();
    EXPECT_EQ(pop_up_count(), 1);
    // Both copies fail, yet they share one dialog: a line with the totals, 2 and 2, and then one
    // line for each copy with its number and reason.
    EXPECT_TRUE(dialog().shows_text(word("txt_Print_Failed").arg(2).arg(2)));
    EXPECT_TRUE(dialog().shows_text(word("txt_Print_Copy_Failed").arg(1).arg(word("txt_Printer_No_Paper"))));
    EXPECT_TRUE(dialog().shows_text(word("txt_Print_Copy_Failed").arg(2).arg(word("txt_Printer_No_Paper"))));
    picture("no_paper");
    EXPECT_EQ(printer.links_open, 0);

    LocalizationManager::SetLang("en_US");
    // Closes the first dialog, so that the count of one after the next job is the new dialog
    // alone.
    tap("accept_Button");
    printer.out_of_paper = false;
    printer.bonded.clear();
    Printer::Instance().Print(1, 1);
    finish_job();
    EXPECT_EQ(pop_up_count(), 1);
    // Compared with literal English rather than word(), which would follow whatever language is
    // set and so could not show that the message changed with it.
    EXPECT_TRUE(dialog().shows_text("no SPP-R200III printer is paired")) << dialog().texts().join('|').toStdString();
    picture("not_found");
}

// Runs one job for each pair of language and fault, ten in all. The texts of the dialog are
// compared as a whole, so an extra line or a reason in another language fails as surely as a
// missing one.
TEST_F(Label_Print, every_fault_of_the_printer_is_told_in_her_language_and_in_no_other) {
    const struct {
        const char* what;
        void (*spoil)(Stand_In_Printer&);
        const char* reason;
    } cases[] = {
        {"none paired", [](Stand_In_Printer& p) { p.bonded.clear(); }, "txt_Printer_Not_Found"},
        {"switched off", [](Stand_In_Printer& p) { p.off = true; }, "txt_Printer_Unreachable"},
        {"out of paper", [](Stand_In_Printer& p) { p.out_of_paper = true; }, "txt_Printer_No_Paper"},
        {"cover open", [](Stand_In_Printer& p) { p.cover_open = true; }, "txt_Printer_Cover_Open"},
        {"silent", [](Stand_In_Printer& p) { p.silent = true; }, "txt_Printer_No_Answer"},
    };
    // Kept aside because the first case empties the list of paired devices, and the later cases
    // need it back.
    const std::vector<Bonded_Device> paired = printer.bonded;
    for (const char* language : {"es_ES", "en_US"}) {
        LocalizationManager::SetLang(language);
        for (const auto& c : cases) {
            printer.bonded = paired;
            // The cases share one printer, so each starts by undoing the fault of the one before.
            printer.off = printer.out_of_paper = printer.cover_open = printer.silent = false;
            c.spoil(printer);
            Printer::Instance().Print(1, 1);
            // Gives the job at most twenty seconds of the device's clock and stops as soon as it
            // ends, so quick faults take no extra turns.
            for (int second = 0; second < 20 && Printer::is_printing(); ++second)
                advance(1s); // a silent printer is waited for
            finish_job();
            ASSERT_EQ(pop_up_count(), 1) << language << ": " << c.what;
            // One copy was asked for and it failed, hence 1 and 1, and the reason follows on a
            // line of its own for copy 1.
            const QString told = word("txt_Print_Failed").arg(1).arg(1) + '\n' +
                                 word("txt_Print_Copy_Failed").arg(1).arg(word(c.reason));
            EXPECT_EQ(dialog().texts().join('|'),
                      QStringList({word("txt_Printer_Info"), told, word("txt_Aceptar")}).join('|'))
                << language << ": " << c.what;
            if (QString(c.what) == "none paired")
                picture(QString("not_found-") + language);
            // The dialog must go before the next case, which expects to find exactly one.
            tap("accept_Button");
        }
    }
    LocalizationManager::SetLang("es_ES");
}

TEST_F(Label_Print, a_label_that_cannot_be_built_is_told_and_nothing_is_sent) {
    // A folder in the place of each template: no template can be put there.
    for (const QString& template_file : {"EtiquetaV2.pdf", "EtiquetaV2_EN.pdf"}) {
        const QString path = File_Access::Get_File_Path(template_file);
        // The removal has to succeed too, so this also requires that both templates are already in
        // place as files when the test starts.
        ASSERT_TRUE(QFile::remove(path) && QDir().mkpath(path));
    }
    const Captured_Errors errors;
    Printer::Instance().Print(1, 3);
    finish_job();
    // Three copies were asked for, but the label is built before any is sent, so there is a single
    // message and no line per copy.
    EXPECT_EQ(pop_up_count(), 1);
    EXPECT_EQ(dialog().texts().join('|'),
              QStringList({word("txt_Printer_Info"), word("txt_Label_Not_Built"), word("txt_Aceptar")}).join('|'))
        << "the builder's own message is for the log";
    picture("not_built");
    EXPECT_TRUE(printer.received.isEmpty());
}

TEST_F(Label_Print, one_job_at_a_time) {
    QDateTime asked = device.clock().now_local();
    Printer::Instance().Print(1, 1);
    // Asked for while the first job is still running: it is refused with a toast and not queued,
    // so step 2 gives no label later on.
    Printer::Instance().Print(1, 2);
    EXPECT_EQ(toast(), word("txt_Printing_Under_Way"));
    finish_job();
    EXPECT_EQ(printer.labels.size(), 1u);
    EXPECT_EQ(printer.labels[0], expected_dots(label_of_step(1, asked).resizedFile)) << "the first step's label";

    // The clock has moved on in finish_job(), so the second label needs its own moment.
    asked = device.clock().now_local();
    Printer::Instance().Print(1, 2);
    finish_job();
    ASSERT_EQ(printer.labels.size(), 2u) << "once it has ended, another may start";
    EXPECT_EQ(printer.labels[1], expected_dots(label_of_step(2, asked).resizedFile));
}

} // namespace
