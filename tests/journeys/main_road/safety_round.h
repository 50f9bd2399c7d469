#pragma once

#include "modules/checklists/rows/colours.h"
#include "support/backend/test_backend.h"
#include "support/demo_checklists/demo_checklists.h"
#include "support/journey/journey.h"

/// The work of the main road: what the technician enters in `Demo::safety`.
namespace Safety_Round {

/// What the server calls the checklist. This and what she types below may be changed for one play of the road.
inline QString name = "Revisión de seguridad";

struct Answer {
    QString row;
    QString value;
    QString comment = {};
};

/// Each of its own size.
struct Photo {
    QString name;
    QSize size;
};

/// In the attachment dialog: takes the photo and names it; what reaches the server is the name that the field then
/// holds, which the photo keeps.
void attach(Journey& app, Photo& photo);

/// The last value of each.
inline std::array<Answer, 4> answers{{{Demo::emergency_stop, "OK"},
                                      {Demo::extinguisher, "OK", "Precinto nuevo"},
                                      {Demo::extinguisher_pressure, "14.5"},
                                      {Demo::descender, "OK"}}};
/// A reading out of its range, which the question then asks to read again: both values and both colours are hers.
struct Two_Readings {
    QString row;
    QString first;
    QString first_colour;
    QString second;
    QString second_colour;
};
inline const QString coolant_pressure = Demo::safety.row("1.5");
inline Two_Readings coolant_readings{coolant_pressure, "1.9", Colour::red, "2.8", Colour::yellow};

/// Both of the extinguisher.
inline std::array<Photo, 2> photos{{{"precinto", {320, 240}}, {"etiqueta", {240, 320}}}};
inline QString signer = "Lucía Ferrer";

/// A check that a red descender opens. On an earlier visit the descender was found red, and this was answered and
/// photographed; correcting the descender empties it, and the photo must leave the server too.
inline const QString descender_use = Demo::safety.row("2.2");
inline const QString earlier_photo = "photo of the descender";

/// A colleague signed the checklist on the earlier visit: the device fetches that signature with its pictures, and hers
/// takes its place.
inline const QString earlier_signature = "signature of an earlier visit";

/// One thing that the technician stores.
struct Task {
    QString name;
    /// From the open checklist, up to the tap that stores it.
    std::function<void(Journey&)> perform;
    /// Whether it is on the device, for whoever was interrupted and cannot know.
    std::function<bool()> is_stored;
    /// Of a task done elsewhere than in the checklist: the scene where it is done, which shows it stored by closing,
    /// and the buttons that lead there from home, one on each scene of the way.
    QString scene = {};
    QStringList way = {};
    /// Of a task that leaves its scene open: what the scene shows, which storing changes.
    std::function<QString(Journey&)> look = {};
    /// Done with a signal, which she seeks first.
    bool needs_signal = false;
};

/// The answers, one of them corrected afterwards, the photos, the two readings of the coolant, the job that she raises,
/// the signature and the close.
const std::vector<Task>& tasks();

/// Leaves the checklist's questions, and a picture of one of them, to be downloaded on demand, with the answers and the
/// photo of the earlier visit.
void prepare(Test_Backend& backend);

} // namespace Safety_Round
