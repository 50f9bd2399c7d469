#pragma once

#include "core/date_time.h"
#include "core/rows/do.h"
#include "core/rows/listable.h"

/// How far the technician has got with a communication. Each state after the first has a date and a receipt.
enum class Notification_Status {
    received,
    notified, ///< they have accepted the pop-up that announced it
    read,
    document_opened,
};

/// A communication: a short message from the back end, which may carry one PDF. Its dates are UTC.
struct DO_KEL_notification : DO, IListable2 {
    ROW_BEGIN(DO_KEL_notification, DO);
    FIELD(QString, Communication_uid, .key = true);
    FIELD(std::optional<Date_Time>, Date);
    FIELD(QString, User_uid);
    FIELD(QString, Description);
    FIELD(int, Enabled);
    FIELD(std::optional<Date_Time>, Date_read);
    FIELD(std::optional<Date_Time>, Date_notify);
    FIELD(std::optional<Date_Time>, Date_document_requested);
    FIELD(Notification_Status, Status);
    FIELD(int, Sent_read); // these three are 1 once the server has accepted the receipt
    FIELD(int, Sent_notify);
    FIELD(int, Sent_date_document_requested);
    FIELD(QString, Pdf); // "1" when it has a document, as of the last complete download
    FIELD(QString, Changed_at);
    ROW_END();

    bool is_read() const { return Status >= Notification_Status::read; }

    QString Get_UID() const override { return Communication_uid; }
    QString Get_Text() const override { return Description; }
};
