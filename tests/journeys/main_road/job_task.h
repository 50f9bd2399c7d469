#pragma once

#include "journeys/main_road/safety_round.h"
#include "journeys/main_road/verdict.h"

#include <map>

/// A red answer in the safety round that demands a pending job: the lifeline of the ladder is found frayed, and she
/// raises the job from the row's pop-up, with the classification that the question proposes, a material and a photo.
/// The job waits on the device with the answer, and both go once the answer is accepted.
namespace Job_Task {

/// Added to the round's first title, after the pressure of the extinguisher.
inline const QString row = Demo::safety.row("1.4");

/// What she types, and what reaches the server. Each may be changed for one play of the road.
inline QString description = "Línea de vida con hilos rotos";
inline QString details = "En el tercer tramo de la escalera. Se prohíbe el ascenso hasta cambiar el cable.";
inline QString quantity = "2.5"; ///< of the lifeline cable that the classification proposes
inline Safety_Round::Photo photo{"cable", {288, 216}};

/// Once the job is filled in, before it is saved.
inline std::function<void(Journey&)> on_filled = [](Journey&) {};

Safety_Round::Task task();

/// The question and the classification that it proposes.
void prepare(Test_Backend& backend);

/// What the server lacks of the job, and has twice: the one ticket that she made, as she last left it, with its
/// material and photo once and the link to the row; and whatever of it the device still holds unsent. With the answer
/// of the row.
Losses judge(Test_Backend& backend);

/// Texts of the server that the job shows or passes on, and where to put them.
std::map<QString, std::function<void(Test_Backend&, const QString&)>> hostile_places();

/// What she types into the job, to be put back after a play that changed it.
struct Typed {
    QString description = Job_Task::description;
    QString details = Job_Task::details;
    QString quantity = Job_Task::quantity;
    Safety_Round::Photo photo = Job_Task::photo;
    ~Typed() {
        Job_Task::description = description;
        Job_Task::details = details;
        Job_Task::quantity = quantity;
        Job_Task::photo = photo;
    }
};

} // namespace Job_Task
