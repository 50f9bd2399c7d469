#pragma once

#include "core/rows/listable.h"
#include "core/shared_enums.h"
#include "modules/assets/sites/location_filter.h"

/// One line of the site tree. Only `Site_Tree` changes it.
struct VDO_Location_Element : IListable_QOD {
    enum class Level { organisation, site, windfarm, machine };

    /// The codes of the organisation, the site and the wind farm, and the machine's whole location, joined by points.
    QString GetId() const override;
    bool is_machine() const { return level == Level::machine; }

    Level level = Level::organisation;
    Shared::Orgids orgid = Shared::Orgids::OTROS;
    QString description;

    // A machine counts itself.
    int children_number = 0;
    int children_selected = 0;

    /// Of a machine: it is chosen. Of a site or a wind farm: the last press on it chose it, whatever happened since.
    bool selected = false;
    /// It is, or holds, a machine that is on the device already.
    bool downloaded = false;
    bool unfolded = false;
    /// It is, or holds, a machine that the filter lets through.
    bool filter_match = false;

    /// Its machine, or its first one, as the server sent it. The tree owns it.
    const Location_Filter* row = nullptr;

    VDO_Location_Element* parent = nullptr;
    /// Its place in the tree's depth-first order, and the place after its last descendant.
    size_t begin = 0;
    size_t end = 0;
};
