#pragma once

// What the not-done dialog of a step keeps while the technician visits the pending-job screens, which end the steps
// scene: it opens again as it was left.

#include "core/run_state.h"

#include <QImage>
#include <QString>

namespace Shared {

RUN_STATE(QImage, img_Step, );
/// The report step whose dialog was left open.
RUN_STATE(QString, Not_Realized_Step_Uid, );
RUN_STATE(bool, Not_Realized_Pop_Up_Opened, false);

} // namespace Shared

/// Forgets the dialog that was left open, with its photo and comment.
void forget_not_done_dialog();
