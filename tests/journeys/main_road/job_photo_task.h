#pragma once

#include "journeys/main_road/safety_round.h"

/// Once Maximo has her renamed photo of the leaking fitting, with her signal still, she opens the job again from the
/// list and looks at the photo that the job had before hers: the device fetches it from Maximo, and keeps it.
namespace Job_Photo_Task {

Safety_Round::Task task();

} // namespace Job_Photo_Task
