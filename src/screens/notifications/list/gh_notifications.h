#pragma once

#include "modules/notifications/rows/do_kel_notification.h"
#include "screens/notifications/filter/gh_advanced_filters_notification.h"
#include "ui/filters/filter_bar.h"
#include "ui/lists/slh2.h"

/// The list of communications, with its filter and its total.
class GH_Notifications : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of the scene's handler")

public:
    GH_Notifications();

    CONTROL(Filter_Bar, filter, GH_Advanced_Filters_Notification::path, Filter_Bar::fields_only)
    CONTROL(SLH2, slh)
    CONTROL(Label, txt_Total)

    /// Shows those that pass the filter. The ones already listed stay where they are, so that none jumps from under the
    /// finger that has just read it.
    void Add_Notifications_To_List(std::vector<DO_KEL_notification> communications);

private:
    void Update_Notification_List();

    std::vector<DO_KEL_notification> lst_Notification_;
};
