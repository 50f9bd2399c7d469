#pragma once

#include "modules/support/rows/do_sat.h"

// A request as each tab shows it: the class chooses the cell.

struct DO_SAT_Open : DO_SAT {
    explicit DO_SAT_Open(const DO_SAT& request) : DO_SAT(request) {}
};

struct DO_SAT_Close : DO_SAT {
    explicit DO_SAT_Close(const DO_SAT& request) : DO_SAT(request) {}
};
