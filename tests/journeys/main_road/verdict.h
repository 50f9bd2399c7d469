#pragma once

#include "support/backend/test_backend.h"

/// The kinds of which the running application still has something marked as unsent.
QStringList unsent_on_device();

/// Judges the end of the main road: the server has the last value of every answer, each photo once, the signature and
/// the checklist closed at 100 %, nothing of what the correction of the descender emptied, what she asked of the
/// support desks, it has refused nothing, and nothing on the device is marked as unsent. Whatever is not so fails the
/// test. Gives the number of answers, photos, signatures, closes, emptyings and support tasks that the server lacks,
/// and what it lacks of the lock-out report.
int verdict(Test_Backend& backend);
