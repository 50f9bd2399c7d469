#pragma once

#include "support/journey/capture.h"

#include <functional>

/// What a technician does on the scenes of a critical operation, shared by the journeys that take one through them.
namespace Lock_Out_Moves {

/// Grey, with a red square and a blue one, each filling a cell of the test model's grid: a helmet and gloves.
QImage helmet_and_gloves();

/// The descriptions of the items that the check of the equipment lists.
QStringList listed_items();

/// Takes the photo of the equipment and waits while the device's own detector looks at it, until the justification of
/// what it missed is open, or the scene has gone on without one.
void photograph_equipment(Journey& app, const QImage& photo = helmet_and_gloves());

/// From the check of the equipment, its items ticked: asks for the photo and takes it.
void photograph_ticked_equipment(Journey& app, const QImage& photo = helmet_and_gloves());

/// In the justification: its type and its text, and on. Gives the text as the field held it.
QString justify(Journey& app, const QString& type, const QString& text);

/// "c / n" of the steps scene.
QString step_counter(Journey& app);

/// The photo of the step shown, from its button.
void photograph_step(Journey& app, const QImage& photo = Samples::photo());

/// Verified, photographed, and Next; `before_next` just before Next.
void do_step_with_photo(Journey& app, const QImage& photo = Samples::photo(),
                        const std::function<void()>& before_next = {});

} // namespace Lock_Out_Moves
