#pragma once

#include "screens/operations/print/pos_printer.h"

/// Prints the finished lock-out label, "EtiquetaResized.pdf", through the one driver. It finds the printer and writes
/// its device entry as it is made, and a print that failed and could not even close the printer afterwards is tried
/// once more, after finding the printer again.
class External_Printer_Handler : public QObject {
public:
    explicit External_Printer_Handler(QObject* parent = nullptr);

    /// Finds the printer and writes its device entry; what the search found is left in `found`.
    static Routine Configure_Printer(QObject* owner, POSPrinter::Outcome found);

    /// Prints the label once, retrying as said above. `outcome` says how the last attempt ended, and names a missing
    /// printer as such.
    Routine TryPrintPDF(POSPrinter::Outcome outcome);

    const QString _rutaFile;
    int attempts = 0; ///< of every print so far

private:
    POSPrinter::Outcome search_;
    Routine configuring_;
};
