#pragma once

#include "core/singleton.h"
#include "modules/checklists/rows/do_cld_answer_header.h"
#include "modules/checklists/rows/do_cld_answer_row.h"
#include "modules/checklists/rows/do_cld_answer_row_photo.h"
#include "modules/checklists/rows/signature_rows.h"
#include "net/queue/uploads_under_way.h"

class Photo_File_Request;
struct Acknowledgement;
struct DO_Binary;

/// Turns the checklists' unsent work into requests, in the order that the back end needs:
///
///     signature:  its file, then its relation and its description
///     photo:      its record, then its file
///     close:      everything else of the checklist, then the colour counters, then the header
///
/// Only an acknowledgement clears a pending mark, so whatever fails, or is cut short, goes with the next full run.
/// Screens store and send through checklist_work.h, and hear of each outcome from Send_Reports.
class IH_Checklist_Sender : public Singleton<IH_Checklist_Sender> {
    Q_OBJECT

public:
    IH_Checklist_Sender();

    /// The full run: everything that is pending and not yet on its way.
    void Send_All_Checklist();

    // These send at once what has just been stored.
    void Send_Answer_Row_Pending(const DO_CLD_Answer_Row& row);
    void Send_Answer_Row_Photo(const DO_CLD_Answer_Row_Photo& photo, const DO_Binary& file);
    void Send_Answer_Rows_Photos_Delete(const Answer_Photos& photos);
    void send_signature(const DO_CLD_Header_Signature_Relation& relation,
                        const DO_CLD_Header_Signature_Metadate& description);

    /// Starts the last stage of the closed and suspended checklists that have nothing else left to upload.
    void send_finished_checklists();
    /// Of those checklists, whose counters the back end has. One with unsent work is left for later.
    void Send_Headers(const QStringList& header_uids);

signals:
    /// The back end has closed the checklist or given it to someone else, and it has been deleted from the device.
    void checklist_withdrawn(const QString& header_uid);

private:
    void Send_Binaries_Relation_Metadates();
    QString Send_Signature_Binary(const QString& binary_uid, const QString& header_uid = {});
    void Send_Header_Signature_Relation(const DO_CLD_Header_Signature_Relation& relation, const QString& blocker = {},
                                        const QString& header_uid = {});
    void Send_Header_Signature_Metadate(const DO_CLD_Header_Signature_Metadate& description,
                                        const QString& blocker = {}, const QString& header_uid = {});

    void Send_Answer_Rows_Pending();
    void Send_Answer_Rows_Photos_And_Binaries(const Answer_Photos& photos, QStringList file_uids);
    void send_photos();
    QString send_photo_record(const DO_CLD_Answer_Row_Photo& photo, const QString& blocker);
    QString send_photo_file(const std::shared_ptr<Photo_File_Request>& request);
    void resend_failed_files();

    void send_endings();
    void Send_Answer_Headers_Pending(const Answer_Headers& headers);

    /// `acknowledge` takes the `Echo`, which is one row or a vector of them, and returns an Acknowledgement.
    template <class Echo, class Handler>
    void expect(WebRequest& request, Handler acknowledge);
    void on_answer(const Request_Ptr& request, const std::function<Acknowledgement()>& acknowledge);
    void Answer_ERROR(const QString& message, const Request_Ptr& request);

    Uploads_Under_Way under_way_;
    QStringList batches_;           ///< the requests of the full runs that a header waits for
    QString blocked_Binary_Uid;     ///< the request of the last photo taken, which the next one waits for
    QStringList lst_Error_Binaries; ///< the photo files that have failed, until they get through
    /// Failed files get one attempt at once; the next is a full run's.
    enum class File_Resend { unused, due, used } file_resend_ = File_Resend::unused;
};
