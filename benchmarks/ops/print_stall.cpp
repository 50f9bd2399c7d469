/*
 * Measures how long the event loop stands still while a job of three copies is built and sent to
 * the printer. The fixture installs a label builder that draws real PDF files, and sets a stored
 * report as the open one. In each run a timer of 1 ms notes the longest gap between its ticks
 * until the job ends, and the figure is the median of the five worst gaps.
 */
#include "core/modules.h"
#include "db/table_entry.h"
#include "modules/operations/open_report.h"
#include "modules/operations/printer/file_access.h"
#include "modules/operations/printer/label_builder.h"
#include "modules/operations/queries/tables.h"
#include "screens/operations/print/printer.h"
#include "support/figures.h"
#include "support/journey/journey.h"

#include <QElapsedTimer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTimer>

namespace {

/// Draws a label of the printer's page size with its five texts, as the label's own builder does.
void draw_label(const PDF_Print& texts, int copies) {
    for (const QString& file : {"EtiquetaResized.pdf", "EtiquetaConcat.pdf"}) {
        // The painter is declared after the writer and so is destroyed first, which ends the
        // painting while its device still exists.
        QPdfWriter writer(File_Access::Get_File_Path(file));
        writer.setPageSize(QPageSize(QSizeF(595.25, 1026), QPageSize::Point));
        writer.setPageMargins({});
        // At 72 dots per inch one unit is one point, so the coordinates below are in the same unit
        // as the page size.
        writer.setResolution(72);
        QPainter painter(&writer);
        // The first file has a single page and the second one page per copy. A new page is begun
        // between copies, so three copies leave no blank one.
        for (int copy = 0; copy < (file == QString("EtiquetaConcat.pdf") ? copies : 1); ++copy) {
            if (copy > 0)
                writer.newPage();
            painter.setFont(QFont("Helvetica", 40, QFont::Bold));
            painter.drawRect(QRectF(20, 150, 555, 800));
            // `y` grows before each text is drawn, so the baselines lie at 400, 500, 600, 700 and
            // 800.
            int y = 300;
            for (const QString& text : {texts.Agent_Name, texts.Wind_Farm_And_Machine, texts.Header_Name_And_Status,
                                        texts.Step_Index_And_Header_Description, texts.Print_Date})
                painter.drawText(QPointF(60, y += 100), text);
        }
    }
}

struct Print_Figures : Journey {
    Print_Figures() {
        add_scene("Steps");
        install([](Modules& modules) { modules.add(Label_Builder{.build = draw_label}); });
        open("Steps");
        Data_Tools::Create_Tables_If_Not_Exists();
        DO_OC_Report_Header header;
        header.report_header_uid = "R1";
        header.report_header_name = "Descargo";
        header.technician = "Lucía Peña";
        operations_db().InsertOrReplace(header);
        Shared::Actual_Report_Header = header;
    }
};

TEST_F(Print_Figures, three_copies_built_and_sent) {
    std::vector<double> stalls;
    for (int run = 0; run < 5; ++run) {
        // The ports keep the labels of earlier runs, so each run counts from here.
        const size_t before = device.printer_ports().labels.size();
        Printer job;
        job.Print(3, 1);
        QElapsedTimer since_tick;
        qint64 longest = 0;
        QTimer ticker;
        ticker.callOnTimeout([&] { longest = std::max(longest, since_tick.restart()); });
        ticker.start(1ms);
        since_tick.start();
        advance(1s);
        wait_until([] { return !Printer::is_printing(); }, "the end of the job");
        // The time since the last tick counts as well: if the job ends with a block of 40 ms, no
        // tick follows to record it.
        stalls.push_back(double(std::max(longest, since_tick.elapsed())));
        ASSERT_EQ(device.printer_ports().labels.size(), before + 3) << "every copy reached the printer";
        ASSERT_EQ(pop_up_count(), 0);
    }
    std::ranges::sort(stalls);
    report("ops.print_stall_ms", stalls[stalls.size() / 2]);
}

} // namespace
