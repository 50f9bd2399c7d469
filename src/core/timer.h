#pragma once

#include <QString>

/// Named stopwatches, for finding out where the time goes. Main thread only.
namespace Timer {

/// Starts it, or starts it again.
void Start(const QString& timer);

/// "name: 00h:00m:01s:500ms". One that was never started reads zero.
QString Print_Time(const QString& timer);

} // namespace Timer
