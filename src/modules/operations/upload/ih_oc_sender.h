#pragma once

#include "core/singleton.h"
#include "modules/checklists/upload/uploads_under_way.h"
#include "modules/operations/rows/report_rows.h"
#include "net/queue/web_request.h"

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
    /// Everything of the reports still to be uploaded. Records whose report is gone do not count.
    static int Counter_OC_Requests();

    Request_Ptr Create_Report_Headers_Requests(const Report_Headers& headers, const QString& header_block_uid = {});
    Request_Ptr Create_Report_Groups_Request(const Report_Groups& groups, const QStringList& blocking = {});
    Request_Ptr Create_Report_Rows_Requests(const Report_Rows& rows, const QStringList& blocking = {});
    /// The content is read only once nothing blocks the request any more.
    Request_Ptr Create_Binary_Request(const QString& binary_uid, const QStringList& blocking = {});
    Request_Ptr Create_Report_Row_Photo_Request(const DO_OC_Report_Row_Photo& photo, const QStringList& blocking = {});

    /// Queues a request, behind those that carry the same records.
    QString send(const Request_Ptr& request, const QStringList& records);

signals:
    /// The server has closed the report, or taken its cancellation: it is gone from the device.
    void report_closed(const QString& report_header_uid);
    /// The server has stored the header, and given the report its number.
    void header_acknowledged(const QString& report_header_uid, int report_header_id);

private:
    template <class Echo, class Handler>
    void expect(WebRequest& request, Handler acknowledge);
    void on_answer(const Request_Ptr& request, const std::function<bool()>& acknowledge);
    void Answer_ERROR(const QString& message, const Request_Ptr& request);

    bool headers_answered(const Report_Headers& answer, const Request_Ptr& request);
    bool groups_answered(const Report_Groups& answer, const Request_Ptr& request);
    bool rows_answered(const Report_Rows& answer, const Request_Ptr& request);
    bool image_answered(const QString& answered_uid, const Request_Ptr& request);
    bool photo_answered(const DO_OC_Report_Row_Photo& answer, const Request_Ptr& request);

    void send_images(const QStringList& binary_uids, Report_Photos& photos);
    void forget_report(const QString& report_header_uid);

    Uploads_Under_Way under_way_;
};
