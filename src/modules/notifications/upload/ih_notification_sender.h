#pragma once

#include "core/singleton.h"
#include "modules/notifications/rows/do_kel_notification.h"

/// Moves communications on, and tells the server with receipts. The state is stored first, and each of the three
/// actions also sends the receipts that earlier ones left unsent: nothing else retries them.
class IH_Notification_Sender : public Singleton<IH_Notification_Sender> {
public:
    /// The technician has accepted the pop-up that announces the new communications.
    void acknowledge_received();
    // These two bring the caller's row up to date as well.
    void mark_read(DO_KEL_notification& row);
    void mark_document_opened(DO_KEL_notification& row);

private:
    using Record_Acceptance = void (*)(const QString& communication_uid);

    // Each sends that receipt for every communication that owes it.
    void Send_Notification_Notify();
    void Send_Notification_Read();
    void Send_Notifation_Document_Read();

    void send(const QString& path, const DO_KEL_notification& row, std::optional<Date_Time> date,
              Record_Acceptance record);
};
