#pragma once

#include "backend/fleet/inspections/question.h"

/// The serial number of the annual service's lubrication pump, which its scan question expects.
inline const QString lubrication_pump_serial = "BL-2291-0457";

/// Every kind of question, layout and obligation.
Questionnaire annual_service();
/// Short. It needs a photo and a signature, and never a pending job.
Questionnaire safety_round();
/// Short, and without obligations or files.
Questionnaire oil_sampling();
Questionnaire blade_inspection();

/// The annual service's questions over and over, in titles of 100 rows.
Questionnaire overhaul(int rows);
