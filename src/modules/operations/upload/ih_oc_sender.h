#pragma once

#include "core/singleton.h"
#include "modules/operations/rows/ppe_rows.h"
#include "modules/operations/rows/report_rows.h"
#include "net/queue/uploads_under_way.h"
#include "net/queue/web_request.h"

#include <functional>

/// The records of protective-equipment checks that a full resend may send.
struct PPE_Held {
    std::vector<DO_EPI_Photo_Metadata> records;
    std::vector<DO_DS_Verification> checks;
    PPE_Items items;
    std::vector<DO_DS_Send_Email> mails;
};

/// Uploads the reports: headers before their phases, phases before their steps, and each image before its record,
/// two images at a time. Everything to send is marked in the tables, so a full resend finds it all again; a mark is
/// cleared only by the acknowledgement of the very version that is stored.
///
/// The builders return a request with its identifier set, unqueued, so that others can be made to wait for it.
class IH_OC_Sender : public Singleton<IH_OC_Sender> {
    Q_OBJECT

public:
    /// Queues everything unsent, and gives how much that is.
    int Send_All_OC();
    /// Queues what of a stored step is unsent, as the full resend would: its row, its image with its record behind it,
    /// and its phase and its report's header when they are unsent. The rest of what is unsent waits for the next full
    /// resend.
    void Send_Step_OC(const QString& report_row_uid);
    /// Everything of the reports still to be uploaded. Records whose report is gone do not count.
    static int Counter_OC_Requests();
    /// The images still to go: those that a stored step, a step's record or a check of her equipment names. One whose
    /// step or check the disk refused names nothing, and never goes.
    static QStringList Unsent_Images();

    Request_Ptr Create_Report_Headers_Requests(const Report_Headers& headers, const QString& header_block_uid = {});
    Request_Ptr Create_Report_Groups_Request(const Report_Groups& groups, const QStringList& blocking = {});
    Request_Ptr Create_Report_Rows_Requests(const Report_Rows& rows, const QStringList& blocking = {});
    /// The content is read only once nothing blocks the request any more.
    Request_Ptr Create_Binary_Request(const QString& binary_uid, const QStringList& blocking = {});
    Request_Ptr Create_Report_Row_Photo_Request(const DO_OC_Report_Row_Photo& photo, const QStringList& blocking = {});

    /// Queues a request, behind those that carry the same records.
    QString send(const Request_Ptr& request, const QStringList& records);

    // The protective-equipment check of a report, and its mails. A check needs the report's number, and a mail the
    // outcome of the work order's check too: what lacks them is held, and goes once the server has told them.

    /// The photo, and behind it its record, the check and its items. A check of a report without a number, or none,
    /// is held: the photo and its record go alone.
    void SendEpiVerification(const std::optional<DO_DS_Verification>& verification, const PPE_Items& items,
                             const QString& photo_uid, const DO_EPI_Photo_Metadata& record);
    void SendEmail(const DO_DS_Send_Email& mail, const QString& blocked_uid = {});
    /// The header of the report is acknowledged: its held checks and mails may go.
    void SendVerificationWithReportID(int report_header_id, const QString& report_header_uid);
    void SendEmailWithReportID(int report_header_id, const QString& report_header_uid);

signals:
    /// The server has closed the report, or taken its cancellation: it is gone from the device.
    void report_closed(const QString& report_header_uid);
    /// The server has stored the header, and given the report its number.
    void header_acknowledged(const QString& report_header_uid, int report_header_id);

private:
    /// The headers, groups and rows of one send, and the requests built for those not yet on their way.
    struct Report_Chain {
        Report_Headers headers;
        Report_Groups groups;
        Report_Rows rows;
        Request_Ptr header_request;
        Request_Ptr group_request;
        Request_Ptr row_request;
    };
    bool awaits_check(const DO_OC_Report_Header& header);
    Report_Chain chain_of(Report_Headers headers, Report_Groups groups, Report_Rows rows);
    void queue(const Report_Chain& chain);
    void send_unsent_images(QStringList images, Report_Photos photos, PPE_Held& ppe);

    template <class Echo, class Handler>
    void expect(WebRequest& request, Handler acknowledge);
    void on_answer(const Request_Ptr& request, const std::function<bool()>& acknowledge);
    void Answer_ERROR(const QString& message, const Request_Ptr& request);

    bool headers_answered(const Report_Headers& answer, const Request_Ptr& request);
    bool groups_answered(const Report_Groups& answer, const Request_Ptr& request);
    bool rows_answered(const Report_Rows& answer, const Request_Ptr& request);
    bool image_answered(const QString& answered_uid, const Request_Ptr& request);
    bool photo_answered(const DO_OC_Report_Row_Photo& answer, const Request_Ptr& request);

    void send_images(const QStringList& binary_uids, Report_Photos& photos, PPE_Held& ppe);
    QString send_image(const Request_Ptr& image);
    void forget_report(const QString& report_header_uid);

    /// What of the checks and mails can go now, the numbers and work orders that have become known filled in.
    PPE_Held CheckVerificationsAndEmails();
    void send_held(PPE_Held& ppe);
    void send_images_records(const QString& binary_uid, const QString& image_request, PPE_Held& ppe);
    void send_record(const DO_EPI_Photo_Metadata& record, const QString& blocking);
    void send_check(const DO_DS_Verification& check, PPE_Items items, const QString& blocking);
    void send_items(const PPE_Items& items, const QString& blocking);
    void UpdateBinaryUIDS(const QString& old_uid, const QString& new_uid);

    bool check_answered(const std::vector<DO_DS_Verification>& answer, const Request_Ptr& request);
    bool items_answered(const PPE_Items& answer, const Request_Ptr& request);
    bool mail_answered(const QString& response, const Request_Ptr& request);

    /// A mark of the records that the server has taken, which a full disk may refuse for a while.
    struct Unwritten_Mark {
        QStringList records;
        std::function<void()> write;
    };
    /// Writes the mark now, or keeps it in memory: the records then count as sent for the rest of this run, since a
    /// second copy of a mail is a second mail, and the mark is written again before each resend.
    void mark_sent(const QStringList& records, std::function<void()> write);
    void write_unwritten_marks();
    /// On its way, or taken by the server though not yet marked so.
    bool is_taken(const QString& record) const;

    Uploads_Under_Way under_way_;
    std::vector<Unwritten_Mark> unwritten_marks_;
};
