/*
 * Describes the rows that link an alarm to a place in the structure or to a kind of equipment.
 * Each type takes the common columns from Alarm_Link and adds a text key of its own and the id of
 * the one level it refers to. The first four refer to single items, the other five to templates
 * and models.
 */
#pragma once

// The tables that attach alarms to the nine levels of the structure.

#include "core/rows/do.h"

/// The columns that all nine share.
struct Alarm_Link : DO {
    // Has no key, since each derived row names its own. As that key identifies the link and not
    // the alarm, one alarm can be linked to many items of the same level.
    ROW_BEGIN(Alarm_Link, DO);
    FIELD(int, Alarm_id);
    FIELD(int, Enabled);
    FIELD(QString, Changed_at);
    ROW_END();
};

struct DO_KEL_deployment_alarm : Alarm_Link {
    ROW_BEGIN(DO_KEL_deployment_alarm, Alarm_Link);
    FIELD(QString, Alarm_deployment_uid, .key = true);
    FIELD(int, Deployment_id);
    ROW_END();
};

struct DO_KEL_machine_alarm : Alarm_Link {
    ROW_BEGIN(DO_KEL_machine_alarm, Alarm_Link);
    FIELD(QString, Alarm_machine_uid, .key = true);
    FIELD(int, Machine_id);
    ROW_END();
};

struct DO_KEL_system_alarm : Alarm_Link {
    ROW_BEGIN(DO_KEL_system_alarm, Alarm_Link);
    FIELD(QString, Alarm_system_uid, .key = true);
    FIELD(int, System_id);
    ROW_END();
};

struct DO_KEL_subsystem_alarm : Alarm_Link {
    ROW_BEGIN(DO_KEL_subsystem_alarm, Alarm_Link);
    FIELD(QString, Alarm_subsystem_uid, .key = true);
    FIELD(int, Subsystem_id);
    ROW_END();
};

// From here on a row speaks of a kind, not of one item, so a single link can concern many
// turbines.
struct DO_KEL_machine_template_alarm : Alarm_Link {
    ROW_BEGIN(DO_KEL_machine_template_alarm, Alarm_Link);
    FIELD(QString, Alarm_machine_template_uid, .key = true);
    FIELD(int, Machine_template_id);
    ROW_END();
};

struct DO_KEL_system_template_alarm : Alarm_Link {
    ROW_BEGIN(DO_KEL_system_template_alarm, Alarm_Link);
    FIELD(QString, Alarm_system_template_uid, .key = true);
    FIELD(int, System_template_id);
    ROW_END();
};

// Narrower than a link to the system template, since one template can have several models.
struct DO_KEL_system_template_model_alarm : Alarm_Link {
    ROW_BEGIN(DO_KEL_system_template_model_alarm, Alarm_Link);
    FIELD(QString, Alarm_system_template_model_uid, .key = true);
    FIELD(int, System_template_model_id);
    ROW_END();
};

struct DO_KEL_subsystem_template_alarm : Alarm_Link {
    ROW_BEGIN(DO_KEL_subsystem_template_alarm, Alarm_Link);
    FIELD(QString, Alarm_subsystem_template_uid, .key = true);
    FIELD(int, Subsystem_template_id);
    ROW_END();
};

struct DO_KEL_subsystem_model_alarm : Alarm_Link {
    ROW_BEGIN(DO_KEL_subsystem_model_alarm, Alarm_Link);
    FIELD(QString, Alarm_subsystem_model_uid, .key = true);
    FIELD(int, Subsystem_model_id);
    ROW_END();
};
