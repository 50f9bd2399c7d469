#pragma once

// The templates and models that say what each element of the physical structure is.

#include "core/rows/do.h"

/// A turbine technology.
struct DO_KEL_machine_template : DO {
    ROW_BEGIN(DO_KEL_machine_template, DO);
    FIELD(int, Machine_template_id, .key = true);
    FIELD(QString, Machine_template_uid);
    FIELD(QString, Machine_template_txt);
    FIELD(int, Enabled);
    FIELD(QString, Changed_at);
    FIELD(QString, Machine_template_code);
    ROW_END();
};

/// An assembly of a technology.
struct DO_KEL_system_template : DO {
    ROW_BEGIN(DO_KEL_system_template, DO);
    FIELD(int, System_template_id, .key = true);
    FIELD(QString, System_template_uid);
    FIELD(QString, System_template_txt);
    FIELD(int, Machine_template_id);
    FIELD(QString, Machine_template_uid);
    FIELD(int, Enabled);
    FIELD(QString, Changed_at);
    ROW_END();
};

/// A model of an assembly.
struct DO_KEL_system_template_model : DO {
    ROW_BEGIN(DO_KEL_system_template_model, DO);
    FIELD(int, System_template_model_id, .key = true);
    FIELD(QString, System_template_model_uid);
    FIELD(QString, System_template_model_txt);
    FIELD(int, System_template_id);
    FIELD(QString, System_template_uid);
    FIELD(int, Enabled);
    FIELD(QString, Changed_at);
    ROW_END();
};

/// A sub-assembly of an assembly.
struct DO_KEL_subsystem_template : DO {
    ROW_BEGIN(DO_KEL_subsystem_template, DO);
    FIELD(int, Subsystem_template_id, .key = true);
    FIELD(QString, Subsystem_template_uid);
    FIELD(QString, Subsystem_template_txt);
    FIELD(int, System_template_id);
    FIELD(QString, System_template_uid);
    FIELD(int, Enabled);
    FIELD(QString, Changed_at);
    ROW_END();
};

/// A model of a sub-assembly.
struct DO_KEL_subsystem_model : DO {
    ROW_BEGIN(DO_KEL_subsystem_model, DO);
    FIELD(int, Subsystem_model_id, .key = true);
    FIELD(QString, Subsystem_model_uid);
    FIELD(QString, Subsystem_model_txt);
    FIELD(int, Subsystem_template_id);
    FIELD(QString, Subsystem_template_uid);
    FIELD(int, Enabled);
    FIELD(QString, Changed_at);
    ROW_END();
};

/// Says that a model of an assembly contains a sub-assembly, and perhaps which model of it.
struct DO_KEL_subsystem_template_model : DO {
    ROW_BEGIN(DO_KEL_subsystem_template_model, DO);
    FIELD(int, Subsystem_template_model_id, .key = true);
    FIELD(QString, Subsystem_template_model_uid);
    FIELD(int, System_template_model_id);
    FIELD(int, Subsystem_template_id);
    FIELD(int, Subsystem_model_id, .tolerant = true); // 0 when the server names none
    FIELD(QString, System_template_model_uid);
    FIELD(QString, Subsystem_template_uid);
    FIELD(QString, Subsystem_model_uid);
    FIELD(int, Enabled);
    FIELD(QString, Changed_at);
    ROW_END();
};
