#pragma once

// The physical structure: wind farm, turbine, system, subsystem. Every row comes from the server and is only read here.
// An `_id` joins the tables on the device; a `_uid` names the same row to the server.

#include "core/rows/do.h"

/// A wind farm.
struct DO_KEL_deployment : DO {
    ROW_BEGIN(DO_KEL_deployment, DO);
    FIELD(int, Deployment_id, .key = true);
    FIELD(QString, Deployment_uid);
    FIELD(QString, Deployment_txt);
    FIELD(QString, Deployment_group_uid);
    FIELD(int, Enabled);
    FIELD(QString, Changed_at);
    FIELD(QString, Orgid); // its Maximo organisation
    ROW_END();

    bool operator==(const DO_KEL_deployment& other) const { return Deployment_id == other.Deployment_id; }
    friend size_t qHash(const DO_KEL_deployment& row, size_t seed = 0) { return qHash(row.Deployment_id, seed); }
};

/// A turbine.
struct DO_KEL_machine : DO {
    ROW_BEGIN(DO_KEL_machine, DO);
    FIELD(int, Machine_id, .key = true);
    FIELD(QString, Machine_uid);
    FIELD(QString, Machine_txt);
    FIELD(QString, Machine_Code); // the Maximo site, a point and the Maximo location
    FIELD(int, Deployment_id);
    FIELD(int, Machine_template_id);
    FIELD(QString, Deployment_uid);
    FIELD(QString, Machine_template_uid);
    FIELD(int, Enabled);
    FIELD(QString, Changed_at);
    ROW_END();
};

/// A system of a turbine, such as its gearbox.
struct DO_KEL_system : DO {
    ROW_BEGIN(DO_KEL_system, DO);
    FIELD(int, System_id, .key = true);
    FIELD(QString, System_uid);
    FIELD(QString, System_txt);
    FIELD(int, Machine_id);
    FIELD(int, System_template_model_id);
    FIELD(QString, Machine_uid);
    FIELD(QString, System_template_model_uid);
    FIELD(int, Enabled);
    FIELD(QString, Changed_at);
    ROW_END();
};

/// A subsystem of a system, such as the oil pump of a gearbox.
struct DO_KEL_subsystem : DO {
    ROW_BEGIN(DO_KEL_subsystem, DO);
    FIELD(int, Subsystem_id, .key = true);
    FIELD(QString, Subsystem_uid);
    FIELD(QString, Subsystem_txt);
    FIELD(int, System_id);
    FIELD(int, Subsystem_template_model_id);
    FIELD(QString, System_uid);
    FIELD(QString, Subsystem_template_model_uid);
    FIELD(int, Enabled);
    FIELD(QString, Changed_at);
    ROW_END();
};
