#pragma once

#include "journeys/main_road/safety_round.h"

/// The safety alert that the company sends to every technician comes with a PDF: after the notice, while she still has
/// her signal, she downloads it from the transfers and reads it, which tells the server that she opened it.
namespace Alert_Task {

inline const QString alert = "Alerta de seguridad";
/// Her tap that opens its PDF, whose moment its receipt of reading carries.
inline const QString opened = "open the alert's PDF";

/// The download, then the reading.
std::vector<Safety_Round::Task> tasks();

/// In this run of the application: that the viewer showed the alert's PDF. One opened in an earlier run, which a kill
/// ended, is not known to this one.
inline bool read_here = false;

/// For a new play of the road.
void prepare();

} // namespace Alert_Task
