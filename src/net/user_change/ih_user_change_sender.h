#pragma once

#include "core/rows/do.h"
#include "core/singleton.h"

/// Tells the back end which unsent rows a change of user has given up. It is kept until it has been accepted.
struct DO_User_Change_Notification : DO {
    ROW_BEGIN(DO_User_Change_Notification, DO);
    FIELD(QString, user_change_notification_uid, .key = true);
    FIELD(QString, apitoken_uid);
    FIELD(QString, user_uid); ///< the new user
    FIELD(QString, date);
    FIELD(QString, package_uids); ///< JSON: the identifiers of each kind of row
    FIELD(QString, app_version);
    FIELD(bool, pending);
    ROW_END();
};

/// Writes those notifications and uploads them.
class IH_User_Change_Sender : public Singleton<IH_User_Change_Sender> {
public:
    /// Stores and sends one that lists whatever is unsent now.
    void report_unsent_work();
    void Send_All_User_Change_Notification();

private:
    void Send_User_Change_Notification(const DO_User_Change_Notification& notification);
};
