/*
 * Starts a search for the printer as soon as the handler is made, and has TryPrintPDF wait for it
 * before printing through the shared POSPrinter.
 */
#include "screens/operations/print/external_printer_handler.h"

#include "modules/operations/printer/file_access.h"

External_Printer_Handler::External_Printer_Handler(QObject* parent)
    : QObject(parent),
      _rutaFile(File_Access::Get_File_Path("EtiquetaResized.pdf")),
      search_(std::make_shared<Printer_Outcome>()),
      configuring_(Configure_Printer(this, search_)) {}

Routine External_Printer_Handler::Configure_Printer(QObject* owner, POSPrinter::Outcome found) {
    (void)owner;
    POSPrinter& driver = POSPrinter::Instance();
    co_await driver.TryFindDeviceAddress(found);
    // When the search finds nothing, the stored device entry is left as it was.
    if (QString message; !found->address.isEmpty())
        driver.TryConfigurePrinter(found->address, message);
}

Routine External_Printer_Handler::TryPrintPDF(POSPrinter::Outcome outcome) {
    co_await configuring_;
    ++attempts;
    co_await POSPrinter::Instance().TryPrintPDF(_rutaFile, 0, 1, outcome);
    // A label that was sent but whose link closed badly has `printed` set, so it is not sent a
    // second time.
    if (outcome->close_failed && !outcome->printed) {
        // The search gets a fresh outcome, because a successful one sets the address but does not
        // clear an earlier fault.
        search_ = std::make_shared<Printer_Outcome>();
        co_await Configure_Printer(this, search_);
        *outcome = {};
        ++attempts;
        co_await POSPrinter::Instance().TryPrintPDF(_rutaFile, 0, 1, outcome);
    }
    // A printer that could not be reached because none is paired is named for what it is.
    if (!outcome->ok && outcome->fault == Printer_Fault::unreachable && search_->fault == Printer_Fault::not_found) {
        outcome->fault = Printer_Fault::not_found;
        outcome->message = search_->message;
    }
}
