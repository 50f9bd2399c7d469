#pragma once

#include "modules/operations/printer/pdf_print.h"

#include <functional>

/// Registry entry: what builds the lock-out label. `build` runs on a worker, writes the one-page label
/// "EtiquetaResized.pdf" and the other label files where `File_Access` says, and throws when it cannot.
struct Label_Builder {
    std::function<void(const PDF_Print& pdf_print, int number_copies)> build;
};
