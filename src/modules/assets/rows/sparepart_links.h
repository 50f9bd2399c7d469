/*
 * Declares one link table for each level at which a spare part can be attached. Eight of them
 * inherit the common columns and add a text key and the id of their own level; the deployment link
 * declares everything itself. `Catalogue` builds the names of the template and model tables and
 * their columns from the level's name, so a renamed struct or id field would no longer match its
 * SQL.
 */
#pragma once

// The tables that attach spare parts to the nine levels of the structure.

#include "core/rows/do.h"

/// Keyed by the spare part, unlike the others: a later link of the same part replaces the earlier one.
struct DO_KEL_deployment_sparepart : DO {
    ROW_BEGIN(DO_KEL_deployment_sparepart, DO);
    FIELD(int, Sparepart_id, .key = true);
    FIELD(int, Deployment_id);
    FIELD(int, Repository_id);
    FIELD(QString, Sparepart_position);
    FIELD(int, Enabled);
    FIELD(QString, Changed_at);
    FIELD(QString, Sparepart_deployment_uid);
    ROW_END();
};

/// The columns that the other eight share.
struct Sparepart_Link : DO {
    ROW_BEGIN(Sparepart_Link, DO);
    // Not a key here, so one part can be linked to many rows of the same level, each link under
    // its own uid.
    FIELD(int, Sparepart_id);
    FIELD(int, Repository_id);
    FIELD(QString, Sparepart_position);
    FIELD(int, Enabled);
    FIELD(QString, Changed_at);
    ROW_END();
};

// Attaches a part to one turbine. `Catalogue::ids_linked_to_templates` does not read this table,
// nor those of systems and subsystems.
struct DO_KEL_machine_sparepart : Sparepart_Link {
    ROW_BEGIN(DO_KEL_machine_sparepart, Sparepart_Link);
    FIELD(QString, Sparepart_machine_uid, .key = true);
    FIELD(int, Machine_id);
    ROW_END();
};

struct DO_KEL_system_sparepart : Sparepart_Link {
    ROW_BEGIN(DO_KEL_system_sparepart, Sparepart_Link);
    FIELD(QString, Sparepart_system_uid, .key = true);
    FIELD(int, System_id);
    ROW_END();
};

struct DO_KEL_subsystem_sparepart : Sparepart_Link {
    ROW_BEGIN(DO_KEL_subsystem_sparepart, Sparepart_Link);
    FIELD(QString, Sparepart_subsystem_uid, .key = true);
    FIELD(int, Subsystem_id);
    ROW_END();
};

// The most general link that `ids_linked_to_templates` reads, and the first to drop out: selecting
// any system template, subsystem template or model of either excludes it.
struct DO_KEL_machine_template_sparepart : Sparepart_Link {
    ROW_BEGIN(DO_KEL_machine_template_sparepart, Sparepart_Link);
    FIELD(QString, Sparepart_machine_template_uid, .key = true);
    FIELD(int, Machine_template_id);
    ROW_END();
};

// Left out once a system template model or either subsystem level is selected.
struct DO_KEL_system_template_sparepart : Sparepart_Link {
    ROW_BEGIN(DO_KEL_system_template_sparepart, Sparepart_Link);
    FIELD(QString, Sparepart_system_template_uid, .key = true);
    FIELD(int, System_template_id);
    ROW_END();
};

// Left out once either subsystem level is selected.
struct DO_KEL_system_template_model_sparepart : Sparepart_Link {
    ROW_BEGIN(DO_KEL_system_template_model_sparepart, Sparepart_Link);
    FIELD(QString, Sparepart_system_template_model_uid, .key = true);
    FIELD(int, System_template_model_id);
    ROW_END();
};

// Left out only when a subsystem model is selected.
struct DO_KEL_subsystem_template_sparepart : Sparepart_Link {
    ROW_BEGIN(DO_KEL_subsystem_template_sparepart, Sparepart_Link);
    FIELD(QString, Sparepart_subsystem_template_uid, .key = true);
    FIELD(int, Subsystem_template_id);
    ROW_END();
};

// Read for every selection, because the walk over the levels starts here.
struct DO_KEL_subsystem_model_sparepart : Sparepart_Link {
    ROW_BEGIN(DO_KEL_subsystem_model_sparepart, Sparepart_Link);
    FIELD(QString, Sparepart_subsystem_model_uid, .key = true);
    FIELD(int, Subsystem_model_id);
    ROW_END();
};
