/*
 * Gives the first registered entry, or null when there is none.
 */
#include "ui/filters/structure_filter.h"

#include "core/modules.h"

const Structure_Filter* Structure_Filter::installed() {
    const auto& entries = Modules::all<Structure_Filter>();
    return entries.empty() ? nullptr : &entries.front();
}
