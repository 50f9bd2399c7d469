/*
 * Drives the label printer over a serial link, one print at a time. The public print routines
 * check their input and wrap the work of making the bytes in a Drawing, which print runs on a
 * worker once PreparePrinter has opened the link and found the printer ready. ClosePrinter follows
 * in every print that got past the busy check, also after a failure. link_ carries the open link
 * between these steps, and printing_ keeps a second print from touching it. Device calls that
 * answer through callbacks are wrapped as Pause values, so the routines can await them.
 */
#include "screens/operations/print/pos_printer.h"

#include "core/log.h"
#include "platform/device.h"
#include "platform/files.h"
#include "screens/operations/print/label_raster.h"
#include "ui/viewers/pdf_document.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace {

constexpr auto status_time = 2s;
constexpr unsigned char cover_open_bit = 0x04;
constexpr unsigned char paper_stop_bit = 0x20;
constexpr unsigned char paper_end_bits = 0x60;

void note(const QString& message) {
    Debug_Handler::Debug_Message_Show(message, Shared::modules::OC);
}

struct Opened {
    std::unique_ptr<Serial_Link> link;
    QString error;
};

// Each of these wrappers starts a device call when armed, and its callback stores the answer
// before it resumes the routine, which reads the answer at once. The answer sits in shared memory
// that both the callback and the routine hold.
Pause bonded_list(std::shared_ptr<Printer_Ports::Bonded> into) {
    return {.arm = [into](const Routine::Suspension& routine) {
        device().printer_ports().bonded_devices(routine.context, [into, resume = routine.resume](auto found) {
            *into = std::move(found);
            resume();
        });
    }};
}

Pause open_link(QString address, std::shared_ptr<Opened> into) {
    return {.arm = [address, into](const Routine::Suspension& routine) {
        device().printer_ports().open(
            address, routine.context,
            [into, resume = routine.resume](std::unique_ptr<Serial_Link> link, QString error) {
                into->link = std::move(link);
                into->error = std::move(error);
                resume();
            });
    }};
}

// Asks for a single byte, waiting up to status_time. The link is a plain pointer, so its owner
// must keep it alive until the routine resumes.
Pause read_from(Serial_Link* link, std::shared_ptr<QByteArray> into) {
    return {.arm = [link, into](const Routine::Suspension& routine) {
        link->read(1, status_time, routine.context, [into, resume = routine.resume](QByteArray bytes) {
            *into = std::move(bytes);
            resume();
        });
    }};
}

Pause close_link(Serial_Link* link, std::shared_ptr<bool> into) {
    return {.arm = [link, into](const Routine::Suspension& routine) {
        link->close(routine.context, [into, resume = routine.resume](bool cleanly) {
            *into = cleanly;
            resume();
        });
    }};
}

// Leaves `printed`, `close_failed` and `address` alone; callers set those themselves where they
// matter.
void fail(Printer_Outcome& outcome, Printer_Fault fault, const QString& message) {
    outcome.ok = false;
    outcome.fault = fault;
    outcome.message = message;
}

} // namespace

Routine POSPrinter::TryFindDeviceAddress(Outcome outcome) {
    auto bonded = std::make_shared<Printer_Ports::Bonded>();
    co_await bonded_list(bonded);
    // The first device with the exact name wins, and later ones of the same name are not looked
    // at.
    for (const Bonded_Device& known : bonded->devices)
        if (known.name == printerName) {
            outcome->ok = true;
            outcome->address = known.address;
            outcome->message.clear();
            co_return;
        }
    outcome->address.clear();
    fail(*outcome, Printer_Fault::not_found, "Printer was not found");
}

// Only stores the address, without contacting the printer, so it returns true for whatever address
// it is given.
bool POSPrinter::TryConfigurePrinter(const QString& address, QString& message) {
    device().preferences().set(device_entry, address);
    message.clear();
    return true;
}

bool POSPrinter::ValidateFile(const QString& filePath, QString& message) {
    if (filePath.isEmpty()) {
        message = "File path is not specified";
        return false;
    }
    if (!QFileInfo(filePath).isFile()) {
        message = QString("No such file: '%1'").arg(filePath);
        return false;
    }
    message.clear();
    return true;
}

// The path is taken by value because a routine can outlive its caller's arguments while it is
// suspended.
Routine POSPrinter::TryPrintPDF(QString filePath, int firstPage, int lastPage, Outcome outcome) {
    if (QString message; !ValidateFile(filePath, message)) {
        outcome->printed = false;
        fail(*outcome, Printer_Fault::no_file, message);
        co_return;
    }
    // Copied here because the drawing runs on a worker; a change of brightness during the print
    // does not reach it.
    const int density = brightness;
    Drawing drawing = [filePath, firstPage, lastPage, density](QString& reason) -> std::optional<QByteArray> {
        const std::optional<QByteArray> bytes = read_file(filePath);
        const auto document = bytes ? Pdf_Document::load(*bytes) : nullptr;
        // A file that cannot be read and one that is no PDF end in the same reason.
        if (!document) {
            reason = "The file is no PDF document: " + filePath;
            return std::nullopt;
        }
        QByteArray commands;
        // The range is inclusive and cut to the document: pages 0 to 1 of a one-page file give
        // last = min(1, 0) = 0, so one page is printed. A first page of 3 in a two-page file
        // leaves the loop empty and ends in the error below.
        const int last = std::min(lastPage, document->page_count() - 1);
        for (int page = std::max(firstPage, 0); page <= last; ++page)
            commands +=
                Label_Raster::blocks(Label_Raster::fit(document->render(page, Label_Raster::dots), true), density);
        if (commands.isEmpty()) {
            reason = QString("The document has no page from %1 to %2").arg(firstPage).arg(lastPage);
            return std::nullopt;
        }
        // The feed command is completed by its count, here 4, and comes once after the last page,
        // not between pages.
        return commands + QByteArray("\x1b\x64") + char(feed_lines);
    };
    co_await print(std::move(drawing), "Error printing Text: %1", outcome);
}

Routine POSPrinter::TryPrintPDF(QString filePath, int page, Outcome outcome) {
    co_await TryPrintPDF(std::move(filePath), page, page, std::move(outcome));
}

Routine POSPrinter::TryPrintText(QString messageToPrint, Outcome outcome) {
    // Only a truly empty text is refused; spaces alone are sent. Text goes out as UTF-8 with one
    // line end and without the feed that pages and pictures get.
    if (messageToPrint.isEmpty()) {
        outcome->printed = false;
        fail(*outcome, Printer_Fault::no_file, "Nothing to print");
        co_return;
    }
    Drawing drawing = [text = messageToPrint](QString&) -> std::optional<QByteArray> { return text.toUtf8() + '\n'; };
    co_await print(std::move(drawing), "Something went wrong. Check the connection to the printer. StackTrace: %1",
                   outcome);
}

Routine POSPrinter::TryPrintBitmap(QString filePath, Outcome outcome) {
    if (QString message; !ValidateFile(filePath, message)) {
        outcome->printed = false;
        fail(*outcome, Printer_Fault::no_file, message);
        co_return;
    }
    const int density = brightness;
    Drawing drawing = [filePath, density](QString& reason) -> std::optional<QByteArray> {
        const QImage picture(filePath);
        if (picture.isNull()) {
            reason = "The file is no picture: " + filePath;
            return std::nullopt;
        }
        // fit returns a picture exactly `dots` wide, so blocks only converts its format and does
        // not centre it again.
        return Label_Raster::blocks(Label_Raster::fit(picture, false), density) + QByteArray("\x1b\x64") +
               char(feed_lines);
    };
    co_await print(std::move(drawing), "Error printing Bitmap: %1", outcome);
}

Routine POSPrinter::print(Drawing drawing, QString error_text, Outcome outcome) {
    // A print whose job has gone still ends, and closes the printer, before the next may use it.
    if (printing_) {
        // This return comes before the guard below is made, so a refused print cannot clear the
        // flag of the one that is running. close_failed is not set either, which keeps
        // External_Printer_Handler from retrying.
        outcome->printed = false;
        fail(*outcome, Printer_Fault::unreachable, error_text.arg("The printer is busy with another print"));
        co_return;
    }
    printing_ = true;
    // A guard rather than a plain assignment at the end, so that the flag is also cleared when the
    // routine is destroyed while it waits.
    const auto release = qScopeGuard([this] { printing_ = false; });
    // Assumed true from here and taken back on failure, so it stays true when the bytes were sent
    // and only the closing went wrong.
    outcome->printed = true;
    // The steps report into their own outcome, so their plain message can be logged and then put
    // into error_text for the caller.
    auto step = std::make_shared<Printer_Outcome>();
    co_await PreparePrinter(step);
    if (step->ok) {
        // Drawing waits until the printer has answered, so no page is rendered for a printer that
        // is off or out of paper. The link stays open meanwhile.
        const auto [commands, reason] = co_await in_background([drawing] {
            QString why;
            std::optional<QByteArray> drawn = drawing(why);
            return std::pair{std::move(drawn), why};
        });
        if (!commands)
            fail(*step, Printer_Fault::unreadable, reason);
        else if (!link_->write(*commands))
            fail(*step, Printer_Fault::link_lost, "The link to the printer was lost");
    }
    if (step->ok) {
        outcome->ok = true;
        outcome->fault = Printer_Fault::none;
        outcome->message.clear();
    } else {
        note(step->message);
        outcome->printed = false;
        fail(*outcome, step->fault, error_text.arg(step->message));
    }

    // Closing is tried even when no link was opened. ClosePrinter then reports a failure, so a
    // printer that could not be reached ends with close_failed set and `printed` false, the pair
    // on which External_Printer_Handler searches again.
    auto closing = std::make_shared<Printer_Outcome>();
    co_await ClosePrinter(closing);
    if (!closing->ok) {
        note(closing->message);
        outcome->close_failed = true;
        // An earlier fault is kept: an open cover followed by a bad close is still reported as
        // cover_open, with close_failed set beside it.
        if (outcome->ok)
            fail(*outcome, Printer_Fault::not_closed, closing->message);
    }
}

// Returns with link_ still set when a check fails after opening; print relies on ClosePrinter to
// release it. ok becomes true only after both status answers have passed.
Routine POSPrinter::PreparePrinter(Outcome step) {
    step->ok = false;
    const QString address = device().preferences().text(device_entry);
    if (address.isEmpty()) {
        fail(*step, Printer_Fault::unreachable, QString("There is no device entry for %1").arg(printerName));
        co_return;
    }
    auto opened = std::make_shared<Opened>();
    co_await open_link(address, opened);
    if (!opened->link) {
        fail(*step, Printer_Fault::unreachable,
             QString("The printer at %1 cannot be reached: %2").arg(address, opened->error));
        co_return;
    }
    // Claimed: while the link is open, the printer is ours alone. Enabled: woken, and asked how it is.
    link_ = std::move(opened->link);
    if (!link_->write(QByteArray("\x1b\x40"))) {
        fail(*step, Printer_Fault::link_lost, "The link to the printer was lost");
        co_return;
    }
    // The first answer is tested for the cover and the paper stop, the second for the paper end
    // only. A request that could not be written leaves the answer empty and counts as no answer.
    for (const char request : {'\x02', '\x04'}) {
        auto answer = std::make_shared<QByteArray>();
        if (link_->write(QByteArray("\x10\x04") + request))
            co_await read_from(link_.get(), answer);
        if (answer->isEmpty()) {
            fail(*step, Printer_Fault::no_answer, "The printer did not answer");
            co_return;
        }
        const auto status = static_cast<unsigned char>(answer->at(0));
        // The cover is tested before the paper, so a first answer of 0x24, with both bits set, is
        // reported as an open cover.
        if (request == '\x02' && (status & cover_open_bit)) {
            fail(*step, Printer_Fault::cover_open, "The printer's cover is open");
            co_return;
        }
        // Either of the two paper end bits is enough: 0x20 or 0x40 in the second answer both mean
        // no paper.
        if ((request == '\x02' && (status & paper_stop_bit)) || (request == '\x04' && (status & paper_end_bits))) {
            fail(*step, Printer_Fault::no_paper, "The printer is out of paper");
            co_return;
        }
    }
    step->ok = true;
}

Routine POSPrinter::ClosePrinter(Outcome step) {
    if (!link_) {
        fail(*step, Printer_Fault::not_closed, "The printer is not open");
        co_return;
    }
    auto cleanly = std::make_shared<bool>(false);
    co_await close_link(link_.get(), cleanly);
    // Released only after the close has answered, because close_link holds the plain pointer until
    // then. It goes even when the close was not clean, so the next print opens a new link.
    link_.reset();
    step->ok = *cleanly;
    if (!*cleanly)
        fail(*step, Printer_Fault::not_closed, "The printer did not close cleanly");
}

// Gives the word key for a fault. A missing file and an unreadable one share a text, and the
// return after the switch covers values outside the enumeration.
const char* word_of(Printer_Fault fault) {
    switch (fault) {
    case Printer_Fault::none: return "";
    case Printer_Fault::not_found: return "txt_Printer_Not_Found";
    case Printer_Fault::no_file:
    case Printer_Fault::unreadable: return "txt_Printer_No_Label";
    case Printer_Fault::unreachable: return "txt_Printer_Unreachable";
    case Printer_Fault::no_answer: return "txt_Printer_No_Answer";
    case Printer_Fault::cover_open: return "txt_Printer_Cover_Open";
    case Printer_Fault::no_paper: return "txt_Printer_No_Paper";
    case Printer_Fault::link_lost: return "txt_Printer_Link_Lost";
    case Printer_Fault::not_closed: return "txt_Printer_Not_Closed";
    }
    return "txt_Printer_Unreachable";
}
