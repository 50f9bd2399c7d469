#pragma once

#include "journeys/main_road/verdict.h"

/// Each request that the server applied, as its journal has it: the body of each, whole, against what she did and the
/// rows that the server served her. Every member of every object of a body, nested ones too, is expected by value or
/// by a rule, or left out on the short list of its path with the reason; one that nobody expects fails, and so does an
/// applied request to a path that nobody judges.
namespace Journal_Bodies {

Losses judge(Test_Backend& backend);

} // namespace Journal_Bodies
