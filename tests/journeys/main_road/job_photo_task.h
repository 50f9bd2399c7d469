#pragma once

#include "journeys/main_road/safety_round.h"

class Test_Backend;

/// Once Maximo has her renamed photo of the leaking fitting, with her signal still, she opens the job again from the
/// list and looks at the photo that the job had before hers: the device fetches it from Maximo, and keeps it.
namespace Job_Photo_Task {

Safety_Round::Task task();

/// Then she removes her own photo of the fitting, which Maximo has under its new name, from the job: the device sends
/// the removal, and neither it nor Maximo holds the photo afterwards.
Safety_Round::Task removal_task();
/// The link that Maximo gave the photo that she removed, as her device held it when she did; empty until then.
QString removed_link();

/// The refusals but for those of a removal sent again once Maximo had made it, its answer lost on the way or to a full
/// disk: Maximo says that the file is gone, which the device takes as done.
QStringList unexpected(Test_Backend& backend, QStringList refusals);

} // namespace Job_Photo_Task
