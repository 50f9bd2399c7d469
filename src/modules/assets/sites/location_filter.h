#pragma once

#include "core/rows/description.h"

#include <vector>

/// A machine that the user may work on, and whether it is chosen for the device.
struct Location_Filter {
    RECORD_BEGIN(Location_Filter);
    FIELD(QString, orgid); // Maximo's organisation, which names the technology
    FIELD(QString, siteid);
    FIELD(QString, sitedesc);
    FIELD(QString, location); // the codes of the wind farm and of the machine, joined by a point
    FIELD(QString, deslocation);
    FIELD(QString, visualiza); // "1" when chosen, "0" when not
    FIELD(QString, deswindfarm);
    RECORD_END();

    bool is_chosen() const { return visualiza == "1"; }
    QStringView windfarm() const { return QStringView(location).left(location.indexOf('.')); }
};

using Locations = std::vector<Location_Filter>;
