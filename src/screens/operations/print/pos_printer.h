#pragma once

#include "core/routine.h"
#include "core/singleton.h"
#include "platform/printer.h"

#include <memory>

/// What went wrong with a print, for the technician to be told.
enum class Printer_Fault {
    none,
    not_found,   ///< no paired printer of that name
    no_file,     ///< nothing to print
    unreachable, ///< off, out of range, or never found
    no_answer,   ///< the link opened, and the printer said nothing
    cover_open,
    no_paper,
    link_lost,
    not_closed, ///< the printer did not let go cleanly
    unreadable, ///< the file is no document or picture that can be drawn
};

/// What one of the driver's operations ended in. `message` is empty on success.
struct Printer_Outcome {
    bool ok = false;
    bool printed = false;      ///< printing was under way, and did not fail
    bool close_failed = false; ///< the printer could not be closed afterwards
    Printer_Fault fault = Printer_Fault::none;
    QString message;
    QString address; ///< of the printer found
};

/// The driver of the Bluetooth label printer "SPP-R200III", over its serial port. Each print opens the printer,
/// wakes it and asks whether its cover is closed and it has paper, sends the pictures, and closes it whatever
/// happened; nothing is held between prints. Its operations run as routines, and answer in the outcome they are
/// given once they end; pages are drawn and turned into dots on a worker.
class POSPrinter : public Singleton<POSPrinter> {
public:
    static constexpr const char* printerName = "SPP-R200III";
    /// The preference that holds the address of the printer to use: its device entry.
    static constexpr const char* device_entry = "printer.SPP-R200III";
    /// The lines fed after a label, to bring its end past the tear bar.
    static constexpr int feed_lines = 4;

    int brightness = 80; ///< 0 to 100: how light a grey still prints black

    using Outcome = std::shared_ptr<Printer_Outcome>;

    /// The address of the first paired device named exactly "SPP-R200III", in `outcome->address`.
    Routine TryFindDeviceAddress(Outcome outcome);
    /// Writes the device entry for that address.
    bool TryConfigurePrinter(const QString& address, QString& message);

    static bool ValidateFile(const QString& filePath, QString& message);

    /// Prints pages `firstPage` to `lastPage` of a PDF file, counted from 0, as far as it has them.
    Routine TryPrintPDF(QString filePath, int firstPage, int lastPage, Outcome outcome);
    Routine TryPrintPDF(QString filePath, int page, Outcome outcome);
    Routine TryPrintText(QString messageToPrint, Outcome outcome);
    /// Prints a picture file at the left of the line.
    Routine TryPrintBitmap(QString filePath, Outcome outcome);

private:
    /// What is sent once the printer is ready, drawn on a worker; null with a reason when it cannot be.
    using Drawing = std::function<std::optional<QByteArray>(QString& reason)>;

    Routine print(Drawing drawing, QString error_text, Outcome outcome);
    Routine PreparePrinter(Outcome step);
    Routine ClosePrinter(Outcome step);

    std::unique_ptr<Serial_Link> link_;
    bool printing_ = false;
};

/// The texts of a fault: the driver's own messages come from the system and are not shown as they stand.
const char* word_of(Printer_Fault fault);
