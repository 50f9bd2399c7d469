#pragma once

#include "ui/filters/filter_panel.h"

struct DO_KEL_notification;

/// The fields by which the communications are filtered.
class GH_Advanced_Filters_Notification : public Filter_Panel {
    Q_OBJECT

public:
    static constexpr const char* path = "00_Prefabs/pnl_Advanced_Filters_Notification";

    GH_Advanced_Filters_Notification();
};

/// Whether a communication meets the conditions of those fields.
bool passes(const DO_KEL_notification& communication, const Field_Selection& fields);
