#pragma once

// Where the technician stands among the steps of a report. A step that cannot be done may send the technician on to a
// later one (`following_row_uid`); the steps skipped so are left open.

#include "modules/operations/rows/view_rows.h"

#include <vector>

namespace Step_Rules {

using Steps = std::vector<VDO_OC_Report_Row>;

/// Where a report is taken up: after its last step done, or where its last step not done sent the technician. Always a
/// step of the report, or 0 when it has none.
int initial_position(const Steps& steps);

/// Where the last step not done sends the technician from `position`: to its target, unless steps after the target
/// are already answered, and then after the last of them. A step not done that names no target, or none at all,
/// leaves the position as it is.
int after_not_done(const Steps& steps, int position);

/// The step that a step not done names, by its own uid or by its template's; -1 when the report has none such.
int jump_target(const Steps& steps, const QString& following_row_uid);

/// Where Back goes: to the nearest step not done before, when the one just before was skipped by its jump; else one
/// back. The first step stays.
int back_from(const Steps& steps, int position);

/// Which of back, next and end a step offers.
enum class Buttons { First, Between, Last };
Buttons buttons_at(int position, int count);

/// What a step still lacks before it may be left, as word keys in the order in which they are listed.
struct Step_State {
    bool verified = false;
    bool photo_required = false;
    bool has_photo = false;
    bool signature_required = false;
    bool is_signed = false;
};
QStringList missing_items(const Step_State& state);

} // namespace Step_Rules
