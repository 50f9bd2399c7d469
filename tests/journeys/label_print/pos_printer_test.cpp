/*
 * Checks the printer driver against a simulated printer: the bytes it sends, the picture that
 * comes out, the address it remembers and the fault it reports. A call starts a routine that
 * advances as events settle and the device's clock moves, so a test keeps both going until the
 * routine ends and then reads the outcome it filled in. The fixture's printing tests search for
 * the printer first, while the table of retries goes through the handler, with a fresh device for
 * each case.
 */
#include "label_files.h"
#include "screens/operations/print/external_printer_handler.h"
#include "screens/operations/print/label_raster.h"
#include "screens/operations/print/pos_printer.h"
#include "support/device/captured_errors.h"
#include "support/device/test_device.h"

#include <QPainter>
#include <QTemporaryDir>

namespace {

// Members are initialised in the order they are declared, so device has to stay above printer and
// label, which are taken from it. The constructor then writes the sample label at that path.
struct Printer_Test : testing::Test {
    Test_Device device;
    Stand_In_Printer& printer = device.printer_ports();
    QString label = device.folders().in_data("EtiquetaResized.pdf");
    QObject owner;

    Printer_Test() { write_label(label); }

    /// Runs a routine of the driver to its end, letting the device's clock pass as it waits.
    template <class Start>
    POSPrinter::Outcome run(Start start) {
        // Shared between the routine, which fills it in, and the test, which reads it after the
        // routine has gone.
        auto outcome = std::make_shared<Printer_Outcome>();
        const Routine routine = start(outcome);
        // Each turn handles what is pending and then moves the clock by a second, so that waits
        // can expire without real time passing. Twenty turns are the limit: a routine that never
        // ends fails the check below instead of hanging the test.
        for (int turn = 0; turn < 20 && routine.is_running(); ++turn) {
            settle();
            device.clock().advance(1s);
        }
        EXPECT_FALSE(routine.is_running());
        return outcome;
    }

    POSPrinter::Outcome configure() {
        return run([this](auto outcome) { return External_Printer_Handler::Configure_Printer(&owner, outcome); });
    }

    QByteArray start_of_every_print() const { return QByteArray("\x1b\x40\x10\x04\x02\x10\x04\x04", 8); }
};

TEST_F(Printer_Test, a_label_reaches_the_printer_as_the_page_it_was_drawn_on) {
    // The search also stores the address it found, and the print below, which is given no address,
    // relies on that.
    EXPECT_EQ(configure()->address, Stand_In_Printer::address);
    EXPECT_EQ(device.preferences().text(POSPrinter::device_entry), Stand_In_Printer::address);

    const auto outcome = run([&](auto outcome) { return POSPrinter::Instance().TryPrintPDF(label, 0, 1, outcome); });
    EXPECT_TRUE(outcome->ok);
    EXPECT_TRUE(outcome->printed);
    EXPECT_EQ(outcome->message, "");

    ASSERT_EQ(printer.labels.size(), 1u);
    const QImage printed = printer.labels[0];
    EXPECT_EQ(printed.width(), 384);
    // 384 * 1026 / 595.25 is 661.88, so the page comes out 662 dots high.
    EXPECT_EQ(printed.height(), qRound(384 * 1026 / 595.25));
    EXPECT_EQ(printed, expected_dots(label));
    // The band across the top is black, the margin beside it white.
    EXPECT_EQ(printed.pixel(192, 100), qRgb(0, 0, 0));
    // A dot covers about 1.55 points. Column 5 is near 8 points, left of the band that starts at
    // 40, and row 100 is near 155 points, within the band's 60 to 320.
    EXPECT_EQ(printed.pixel(5, 100), qRgb(255, 255, 255));

    EXPECT_TRUE(printer.received.startsWith(start_of_every_print()));
    EXPECT_TRUE(printer.received.endsWith(QByteArray("\x1b\x64\x04", 3)));
    EXPECT_EQ(printer.closes, 1);
    EXPECT_EQ(printer.links_open, 0);
}

TEST_F(Printer_Test, the_search_takes_the_first_printer_of_that_exact_name) {
    // The lower case name is passed over although it comes first, and of the two that match
    // exactly the earlier one wins.
    printer.bonded = {{"spp-r200iii", "00:00:00:00:00:01"},
                      {"SPP-R200III", "00:00:00:00:00:02"},
                      {"SPP-R200III", "00:00:00:00:00:03"}};
    EXPECT_EQ(configure()->address, "00:00:00:00:00:02");

    // Neither name matches now: one differs in case, the other lacks the last letter. The search
    // fails, but the address stored by the search before is not erased.
    printer.bonded = {{"spp-r200iii", "00:00:00:00:00:01"}, {"SPP-R200II", "00:00:00:00:00:04"}};
    const auto none = configure();
    EXPECT_EQ(none->address, "");
    EXPECT_EQ(none->message, "Printer was not found");
    EXPECT_EQ(device.preferences().text(POSPrinter::device_entry), "00:00:00:00:00:02") << "the entry stays";

    printer.has_adapter = false;
    EXPECT_EQ(configure()->message, "Printer was not found");
}

// One row of the table below: what is done to the printer, then the fault, the number of attempts
// and the number of labels that must follow.
struct Print_Case {
    const char* name;
    std::function<void(Stand_In_Printer&)> set_up;
    Printer_Fault fault;
    int attempts;
    size_t labels;
};

// The table allows two attempts at most. With no paper but a good close there is one attempt; with
// no paper and a failing close there are two. A label that came out is not tried again even if the
// close fails, as that would print it twice, but the outcome is then not ok and reports
// not_closed. A link dropped once is made good by the second attempt, so it ends with no fault and
// one label.
TEST(Label_Printing, a_failed_print_is_retried_once_only_when_even_the_close_failed) {
    const std::vector<Print_Case> cases = {
        {"sound", [](auto&) {}, Printer_Fault::none, 1, 1},
        {"none paired", [](auto& p) { p.bonded.clear(); }, Printer_Fault::not_found, 2, 0},
        {"no adapter", [](auto& p) { p.has_adapter = false; }, Printer_Fault::not_found, 2, 0},
        {"off", [](auto& p) { p.off = true; }, Printer_Fault::unreachable, 2, 0},
        {"out of paper", [](auto& p) { p.out_of_paper = true; }, Printer_Fault::no_paper, 1, 0},
        {"cover open", [](auto& p) { p.cover_open = true; }, Printer_Fault::cover_open, 1, 0},
        {"silent", [](auto& p) { p.silent = true; }, Printer_Fault::no_answer, 1, 0},
        {"dropped once", [](auto& p) { p.links_to_drop = 1; }, Printer_Fault::none, 2, 1},
        {"dropped twice", [](auto& p) { p.links_to_drop = 2; }, Printer_Fault::link_lost, 2, 0},
        {"failing close", [](auto& p) { p.fail_on_close = true; }, Printer_Fault::not_closed, 1, 1},
        {"failing close, no paper",
         [](auto& p) {
             p.fail_on_close = true;
             p.out_of_paper = true;
         },
         Printer_Fault::no_paper, 2, 0},
    };
    for (const Print_Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A new device for each case, so that flags, labels and stored addresses do not carry
        // over.
        Test_Device own_device;
        Stand_In_Printer& own = own_device.printer_ports();
        // The handler's call below takes no path, so the label has to lie in the data folder under
        // this name beforehand.
        write_label(own_device.folders().in_data("EtiquetaResized.pdf"));
        test.set_up(own);
        External_Printer_Handler handler;
        auto outcome = std::make_shared<Printer_Outcome>();
        const Routine routine = handler.TryPrintPDF(outcome);
        // Up to thirty seconds here, since a case may take two attempts.
        for (int turn = 0; turn < 30 && routine.is_running(); ++turn) {
            settle();
            own_device.clock().advance(1s);
        }
        ASSERT_FALSE(routine.is_running());
        EXPECT_EQ(outcome->ok, test.fault == Printer_Fault::none);
        EXPECT_EQ(int(outcome->fault), int(test.fault)) << outcome->message;
        EXPECT_EQ(handler.attempts, test.attempts);
        EXPECT_EQ(own.labels.size(), test.labels);
        EXPECT_EQ(own.links_open, 0) << "the link is closed";
    }
}

TEST_F(Printer_Test, the_text_and_picture_forms_print_and_refuse_nothing_to_print) {
    configure();
    EXPECT_EQ(run([](auto outcome) { return POSPrinter::Instance().TryPrintText("", outcome); })->message,
              "Nothing to print");
    // The search made by configure() has already run at this point, so this shows as well that
    // searching opens no link.
    EXPECT_TRUE(printer.opened_addresses.empty()) << "the printer is not touched";

    EXPECT_TRUE(run([](auto outcome) { return POSPrinter::Instance().TryPrintText("Bloqueo ñ", outcome); })->ok);
    // A newline is added to the text that was given.
    EXPECT_TRUE(printer.received.endsWith("Bloqueo ñ\n"));
    EXPECT_EQ(printer.lines, std::vector<QString>{"Bloqueo ñ"});

    QImage square(100, 40, QImage::Format_RGB32);
    square.fill(Qt::black);
    const QString picture = device.folders().in_data("square.png");
    square.save(picture);
    EXPECT_TRUE(run([&](auto outcome) { return POSPrinter::Instance().TryPrintBitmap(picture, outcome); })->ok);
    ASSERT_EQ(printer.labels.size(), 1u);
    // The picture is not stretched: its 100 columns stay at the left and the rest of the 384 is
    // filled with white, so column 99 is the last black one and column 100 the first white one.
    EXPECT_EQ(printer.labels[0].size(), QSize(384, 40));
    EXPECT_EQ(printer.labels[0].pixel(99, 20), qRgb(0, 0, 0)) << "at the left";
    EXPECT_EQ(printer.labels[0].pixel(100, 20), qRgb(255, 255, 255));

    EXPECT_TRUE(run([&](auto outcome) { return POSPrinter::Instance().TryPrintPDF(label, 0, outcome); })->ok);
    EXPECT_EQ(printer.labels.size(), 2u);
    // One close each for the text, the picture and the page. The empty text was refused before the
    // printer was opened and adds none.
    EXPECT_EQ(printer.closes, 3) << "each print closes the printer";
}

TEST_F(Printer_Test, a_missing_or_unreadable_file_is_named) {
    configure();
    const auto message_of = [&](const QString& path) {
        return run([&](auto outcome) { return POSPrinter::Instance().TryPrintPDF(path, 0, 1, outcome); })->message;
    };
    EXPECT_EQ(message_of(""), "File path is not specified");
    EXPECT_EQ(message_of("/nowhere/label.pdf"), "No such file: '/nowhere/label.pdf'");
    // Both bad paths are found out before a link is opened.
    EXPECT_TRUE(printer.opened_addresses.empty());

    const QString garbage = device.folders().in_data("garbage.pdf");
    // This file exists, so it gets past the check of the path and fails later, when it is read as
    // a document.
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a document");
    file.close();
    const auto outcome = run([&](auto outcome) { return POSPrinter::Instance().TryPrintPDF(garbage, 0, 1, outcome); });
    EXPECT_EQ(int(outcome->fault), int(Printer_Fault::unreadable));
    EXPECT_TRUE(outcome->message.startsWith("Error printing Text: ")) << outcome->message;
    EXPECT_EQ(printer.links_open, 0);
}

} // namespace
