/*
 * Builds a line's id from its row, leaving the parts below its level empty: "WIND.S1.." for a
 * site.
 */
#include "modules/assets/sites/vdo_location_element.h"

QString VDO_Location_Element::GetId() const {
    return QString("%1.%2.%3.%4")
        .arg(row->orgid, level >= Level::site ? row->siteid : "", level >= Level::windfarm ? row->windfarm() : u"",
             is_machine() ? row->location : "");
}
