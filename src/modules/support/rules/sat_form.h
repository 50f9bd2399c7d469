#pragma once

#include "modules/support/rows/do_sat.h"

#include <vector>

/// What sending a request requires of it, as it is stored.
namespace SAT_Form {

enum class Field {
    technology,
    system,
    security_issue,
    machine_stopped,
    technician,
    phone,
    description,
    title,
    type,
    urgency,
};

/// In the order in which the form marks them. A text of blanks counts as filled; wind farm and turbine are not
/// required. A safety or stopped answer other than "1" or "0" is none.
std::vector<Field> missing(const DO_SAT& request);

/// The phone field as the technician types: a last character that is neither a digit nor "+" is dropped.
QString phone_as_typed(const QString& text);

} // namespace SAT_Form
