#pragma once

#include "core/words.h"
#include "modules/operations/printer/pdf_print.h"

#include <QString>

#include <memory>

struct Label_Files;

namespace Complete_PDF_To_Print {

/// The printer's page, in points.
inline constexpr double page_width = 595.25;
inline constexpr double page_height = 1026;

/// Builds the label of a step: stamps the texts into the template of the language ("EtiquetaV2.pdf" for "es_ES",
/// "EtiquetaV2_EN.pdf" for any other), turns the page a quarter and lays it on the printer's page, and collects one
/// such page for each copy. Takes some hundred milliseconds: call it on a worker, with copies of the texts. Never
/// throws: a missing template, a file that cannot be written or fewer than one copy come back in `error`, and
/// nothing of the build is left.
Label_Files Complete_PDF_ToPrint(const PDF_Print& pdf_print, int number_copies,
                                 const QString& language = LocalizationManager::GetLang());

/// The builder that the print job calls, on a worker: builds the label in files of its own, then puts them whole in
/// the label folder in place of the last ones, "EtiquetaResized.pdf" last, where the printer takes it. The job runs
/// alone, so what it prints is what it built. Throws what failed, and then leaves the last label as it was.
void Build_Printer_Label(const PDF_Print& pdf_print, int number_copies);

/// The last label's files in the label folder, which carry the technician's name, turbine and step.
QStringList printed_label_files();

} // namespace Complete_PDF_To_Print

/// The files of one label build. They lie in a folder of their own, so that two builds never share one, and the
/// folder goes when the last copy of this is dropped. After a failure only the template is named.
struct Label_Files {
    QString oldFile;     ///< the template that was read
    QString newFile;     ///< "EtiquetaModif.pdf": the template with the texts on its first page
    QString resizedFile; ///< "EtiquetaResized.pdf": that page turned and laid on the printer's page, once a copy
    QString conFile;     ///< "EtiquetaConcat.pdf": one such page for each copy
    QString error;       ///< null when the label was built; else what failed, for the log

    bool built() const { return error.isNull(); }

private:
    friend Label_Files Complete_PDF_To_Print::Complete_PDF_ToPrint(const PDF_Print&, int, const QString&);
    std::shared_ptr<const struct Label_Folder> folder_;
};
