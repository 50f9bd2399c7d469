#pragma once

#include "core/rows/do.h"
#include "core/rows/listable.h"
#include "sync/binaries/do_repository.h"

/// What an alarm of a turbine means and what to do about it.
struct DO_KEL_alarm : DO, IListable2 {
    ROW_BEGIN(DO_KEL_alarm, DO);
    FIELD(int, Alarm_id, .key = true);
    FIELD(QString, Alarm_description);
    FIELD(QString, Alarm_initial_status);
    FIELD(QString, Alarm_condition);
    FIELD(QString, Alarm_activation_logic);
    FIELD(QString, Alarm_recommended_action);
    FIELD(QString, Alarm_reset);
    FIELD(QString, Alarm_code);
    FIELD(DO_repository::Repository_Status, Repository_Status);
    FIELD(int, Repository_id); // the document that describes it, or -1
    FIELD(int, Enabled);
    FIELD(QString, Changed_at);
    ROW_END();

    QString Get_UID() const override { return QString::number(Alarm_id); }
    QString Get_Text() const override { return Alarm_description; }
};
