#pragma once

#include "journeys/main_road/safety_round.h"
#include "journeys/main_road/verdict.h"

/// On her way back, in the van without a signal, she closes the application after reading the desk's report, and
/// opens it again there: it signs her in offline, and tells the server of that sign-in once it next signs her in
/// with a signal.
namespace Offline_Login {

/// Each launch of the application, at which it signs her in without a signal, if it has none.
inline const QString launched = "launch the application";

Safety_Round::Task task();
/// From home, she closes the application: in the van, without a signal, or as she is for the task of that name.
Safety_Round::Task closing(const QString& name);

/// For a new play of the road.
void prepare();

/// What the server lacks, as "requests": her offline sign-in of this run, as hers, in UTC, to the minute that she
/// opened the application, with the product that she signed in to. One of an earlier run, which a kill ended, is not
/// known to this one.
Losses judge(Test_Backend& backend);

} // namespace Offline_Login
