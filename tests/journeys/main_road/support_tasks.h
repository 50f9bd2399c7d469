#pragma once

#include "journeys/main_road/safety_round.h"

/// What the technician asks of the support desks once the checklist is closed, and what the server must then hold.
namespace Support_Tasks {

/// For the IT service desk, from the settings. This and what she types below may be changed for one play of the road.
struct Incident {
    QString summary = "La tableta no sincroniza";
    QString description = "Desde la góndola no se descargan los planos";
    QString phone = "600 321 654";
    /// Of a text file, without its ".txt".
    QString file_name = "registro";
    QByteArray content = "09:12 sin red\n09:40 sin red\n";
};
inline Incident incident;

/// In the order done.
std::vector<Safety_Round::Task> tasks();

/// What of it the server lacks, or has more than once.
QStringList lost(Test_Backend& backend);

} // namespace Support_Tasks
