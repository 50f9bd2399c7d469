#pragma once

#include "journeys/main_road/safety_round.h"
#include "modules/operations/rows/report_rows.h"

/// The lock-out of the main road: back at home from the turbine, still without a signal, the technician records the
/// lock-out of medium voltage that she has done there, through the operations' own writer. What she types below may
/// be changed for one play of the road.
namespace Operation_Round {

inline QString workorder_code = "4200001"; ///< a work order that Maximo knows for her turbine
inline QString explanation = "Sustitución de la celda de protección del transformador";
/// Why the first step could not be done.
inline QString not_done_comment = "Sin cobertura de radio; avisado el jefe de parque por teléfono";

/// What she keeps of each step of the template, in its order: the first not done, then five photos, told apart on the
/// server by their sizes, and last the signature.
struct Step {
    QString name;
    std::optional<QSize> image;
    bool done = true;
};
inline const std::array<Step, 7> steps{{{"report the call not made", std::nullopt, false},
                                        {"photograph the open disconnector", QSize{320, 240}},
                                        {"photograph the voltage test", QSize{240, 320}},
                                        {"photograph the lock-out card", QSize{300, 200}},
                                        {"photograph the padlocks removed", QSize{200, 300}},
                                        {"photograph the closed disconnector", QSize{280, 210}},
                                        {"sign the return to service", QSize{360, 120}}}};

/// The report, its steps, and last its finish. Each is one call of the writer, which throws when it stores nothing.
const std::vector<Safety_Round::Task>& tasks();

/// Her report on the device, found by what she typed.
std::optional<DO_OC_Report_Header> the_report();

/// A check of the work order that could not be made sends a finished report back to be mended; she finishes it again
/// once she sees it so, unless the work order itself was refused, which only another work order mends.
bool needs_finishing_again();
void finish_again();

/// What the server lacks of the report, each thing once: its header, its phases, and each step with its image.
QStringList lost_on_server(Test_Backend& backend);

} // namespace Operation_Round
