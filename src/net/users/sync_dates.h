#pragma once

#include "core/date_time.h"

/// When the device last downloaded the modules (KEL), downloaded the Maximo data (QOD) and logged in. The dates are
/// UTC, and `Shared::date_reset` stands for never. Setting one writes their file.
namespace Sync_Dates {

Date_Time Get_KEL_Last_Sync();
Date_Time Get_QOD_Last_Sync();
Date_Time Get_User_Password_Last_Sync();

void Set_KEL_Last_Sync(Date_Time date);
void Set_QOD_Last_Sync(Date_Time date);
void Set_User_Password_Last_Sync(Date_Time date);

/// Both downloads count as never made.
void forget_downloads();

} // namespace Sync_Dates
