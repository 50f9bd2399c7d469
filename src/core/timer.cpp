#include "core/timer.h"

#include "core/dates.h"
#include "core/run_state.h"

#include <QHash>

namespace {

using Start_Times = QHash<QString, Date_Time>;
RUN_STATE(Start_Times, Timers);

} // namespace

void Timer::Start(const QString& timer) {
    Timers.insert(timer, Date_Time::now_utc());
}

QString Timer::Print_Time(const QString& timer) {
    const Date_Time now = Date_Time::now_utc();
    return timer + ": " + Date_Tools::Get_Formated_Time_From_TimeSpan(now - Timers.value(timer, now));
}
