/*
 * Describes the rows that link a document to a place in the structure or to a kind of equipment.
 * The common columns come from Repository_Link, and each type adds a text key and the id of its
 * level. The queries on where a document applies name these tables and columns in their SQL text,
 * so a name changed here has to change there as well.
 */
#pragma once

// The tables that attach documents to the nine levels of the structure.

#include "core/rows/do.h"

/// The columns that all nine share.
struct Repository_Link : DO {
    // Repository_id is not a key: a document may have many links, at one level or at several, and
    // the queries have to allow for the repeats.
    ROW_BEGIN(Repository_Link, DO);
    FIELD(int, Repository_id);
    FIELD(int, Enabled);
    FIELD(QString, Changed_at);
    ROW_END();
};

// Together with the turbine links this decides whether a document is restricted to certain sites
// when documents are filtered by a selection.
struct DO_KEL_deployment_repository : Repository_Link {
    ROW_BEGIN(DO_KEL_deployment_repository, Repository_Link);
    FIELD(QString, Repository_deployment_uid, .key = true);
    FIELD(int, Deployment_id);
    ROW_END();
};

struct DO_KEL_machine_repository : Repository_Link {
    ROW_BEGIN(DO_KEL_machine_repository, Repository_Link);
    FIELD(QString, Repository_machine_uid, .key = true);
    FIELD(int, Machine_id);
    ROW_END();
};

struct DO_KEL_system_repository : Repository_Link {
    ROW_BEGIN(DO_KEL_system_repository, Repository_Link);
    FIELD(QString, Repository_system_uid, .key = true);
    FIELD(int, System_id);
    ROW_END();
};

struct DO_KEL_subsystem_repository : Repository_Link {
    ROW_BEGIN(DO_KEL_subsystem_repository, Repository_Link);
    FIELD(QString, Repository_subsystem_uid, .key = true);
    FIELD(int, Subsystem_id);
    ROW_END();
};

// Leads to the turbines in one step, as they carry Machine_template_id themselves.
struct DO_KEL_machine_template_repository : Repository_Link {
    ROW_BEGIN(DO_KEL_machine_template_repository, Repository_Link);
    FIELD(QString, Repository_machine_template_uid, .key = true);
    FIELD(int, Machine_template_id);
    ROW_END();
};

struct DO_KEL_system_template_repository : Repository_Link {
    ROW_BEGIN(DO_KEL_system_template_repository, Repository_Link);
    FIELD(QString, Repository_system_template_uid, .key = true);
    FIELD(int, System_template_id);
    ROW_END();
};

// Systems carry this model id, so the path to them is one join shorter than from the system
// template.
struct DO_KEL_system_template_model_repository : Repository_Link {
    ROW_BEGIN(DO_KEL_system_template_model_repository, Repository_Link);
    FIELD(QString, Repository_system_template_model_uid, .key = true);
    FIELD(int, System_template_model_id);
    ROW_END();
};

struct DO_KEL_subsystem_template_repository : Repository_Link {
    ROW_BEGIN(DO_KEL_subsystem_template_repository, Repository_Link);
    FIELD(QString, Repository_subsystem_template_uid, .key = true);
    FIELD(int, Subsystem_template_id);
    ROW_END();
};

// Meets the subsystem template in DO_KEL_subsystem_template_model, which holds the ids of both;
// subsystems refer to that pairing.
struct DO_KEL_subsystem_model_repository : Repository_Link {
    ROW_BEGIN(DO_KEL_subsystem_model_repository, Repository_Link);
    FIELD(QString, Repository_subsystem_model_uid, .key = true);
    FIELD(int, Subsystem_model_id);
    ROW_END();
};
