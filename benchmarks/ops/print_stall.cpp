#include "db/table_entry.h"
#include "modules/operations/open_report.h"
#include "modules/operations/queries/tables.h"
#include "screens/operations/print/printer.h"
#include "support/figures.h"
#include "support/journey/journey.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

struct Print_Figures : Journey {
    Print_Figures() {
        add_scene("Steps");
        open("Steps");
        Data_Tools::Create_Tables_If_Not_Exists();
        DO_OC_Report_Header header;
        header.report_header_uid = "R1";
        header.report_header_name = "Descargo";
        header.report_header_description = "Bloqueo del rotor y del freno de orientación";
        header.technician = "Lucía Peña";
        operations_db().InsertOrReplace(header);
        Shared::Actual_Report_Header = header;
    }
};

TEST_F(Print_Figures, three_copies_built_and_sent) {
    std::vector<double> stalls;
    for (int run = 0; run < 5; ++run) {
        const size_t before = device.printer_ports().labels.size();
        Printer::Instance().Print(3, 1);
        QElapsedTimer since_tick;
        qint64 longest = 0;
        QTimer ticker;
        ticker.callOnTimeout([&] { longest = std::max(longest, since_tick.restart()); });
        ticker.start(1ms);
        since_tick.start();
        advance(1s);
        wait_until([] { return !Printer::is_printing(); }, "the end of the job");
        stalls.push_back(double(std::max(longest, since_tick.elapsed())));
        ASSERT_EQ(device.printer_ports().labels.size(), before + 3) << "every copy reached the printer";
        ASSERT_EQ(pop_up_count(), 0);
    }
    std::ranges::sort(stalls);
    report("ops.print_stall_ms", stalls[stalls.size() / 2]);
}

} // namespace
