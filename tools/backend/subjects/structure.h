#pragma once

#include "backend/api/subject.h"

/// A turbine model. Its name is at once a machine template's code, a Maximo technology's description
/// and the description of a classification root: that is how the application finds one from another.
struct Technology {
    const char* code;
    const char* name;
    const char* power;
};

inline constexpr Technology technologies[] = {
    {"AU90", "Aura 90", "2,0 MW"},
    {"CZ114", "Cierzo 114", "2,6 MW"},
    {"BO132", "Bóreas 132", "3,4 MW"},
};

// Each level of the structure has a table named after it in the plural, "machines" for "machine", whose
// key is "machine_id". A row of "machines" also knows its Maximo "_siteid", "_location" and "_technology".

/// The levels that documents, alarms and spare parts are linked to.
inline const QStringList linked_levels{"deployment",
                                       "machine",
                                       "system",
                                       "subsystem",
                                       "machine_template",
                                       "system_template",
                                       "system_template_model",
                                       "subsystem_template",
                                       "subsystem_model"};

inline Table& level_table(Store& store, const QString& level) {
    return store[level + "s"];
}
