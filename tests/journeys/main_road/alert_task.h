#pragma once

#include "journeys/main_road/safety_round.h"
#include "journeys/main_road/verdict.h"

/// The safety alert that the company sends to every technician comes with a PDF: after the notice, while she still has
/// her signal, she downloads it from the transfers and reads it, which tells the server that she opened it.
namespace Alert_Task {

inline const QString alert = "Alerta de seguridad";
/// Her tap that opens its PDF, whose moment its receipt of reading carries.
inline const QString opened = "open the alert's PDF";

/// The download, then the reading.
std::vector<Safety_Round::Task> tasks();

/// For a new play of the road.
void prepare();

/// What the server lacks of her reading, as "notices": the alert opened (its moment is compared whole). A receipt
/// whose send failed waits, as the notice's does, for the next change of a communication, which her day does not
/// reach; one opened in an earlier run, which a kill ended, is not known to this one.
Losses judge(Test_Backend& backend);

} // namespace Alert_Task
