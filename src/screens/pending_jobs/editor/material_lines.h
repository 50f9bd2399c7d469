#pragma once

#include "core/date_time.h"
#include "modules/pending_jobs/rows/write_rows.h"

#include <QStringList>

/// The material lines of the editor's form: one per item, in the order added, each quantity as shown, with a point.
namespace Material_Lines {

/// Adds those of `items` that are not lines yet, with `quantity`. True when at least one was added.
bool add(std::vector<Material_Write>& lines, const QStringList& items, const QString& quantity, int cvariable);
/// One more, or one less when there is at least one. A quantity that is no number counts as none.
void step(std::vector<Material_Write>& lines, const QString& itemnum, bool plus);
void remove(std::vector<Material_Write>& lines, const QString& itemnum);

} // namespace Material_Lines

/// The target date proposed for a new job when its priority option is chosen: for the codes 1 to 3, `now` plus the
/// days that the objective of that priority gives (7, 60 or 90 when it gives none); none for the others.
std::optional<Date_Time> proposed_target_date(int priority_option, Date_Time now);

/// Minutes as the duration field keeps them: below an hour.
QString checked_minutes(const QString& typed);
