#pragma once

#include "modules/support/rows/do_sat.h"

#include <optional>

/// What the report shows for the request's levels and choices, in the words that the caller chooses.
struct SAT_Report_Texts {
    QString wind_farm;
    QString turbine;
    QString technology;
    QString system;
    QString subsystem;
    QString safety;
    QString machine_stopped;
    QString urgency;
};

/// The report of one request, as an A4 PDF: every page starts with the "SAT" block, the logo and a red rule, and ends
/// with its number; then the title, the grid of values, the comments, which flow onto further pages, and the photo.
namespace Pdf_SAT_Generator {

/// Creates or overwrites the file. False when it cannot be written, or when the photo is not a picture; no file is
/// left then. A photo without content gives a report without picture.
bool Create_Pdf(const DO_SAT& request, const std::optional<DO_SAT_Document>& photo, const QString& path,
                const SAT_Report_Texts& texts);

} // namespace Pdf_SAT_Generator
