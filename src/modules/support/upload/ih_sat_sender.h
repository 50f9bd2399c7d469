#pragma once

#include "core/singleton.h"
#include "modules/support/rows/do_sat.h"
#include "net/queue/uploads_under_way.h"
#include "net/queue/web_request.h"

#include <functional>
#include <optional>
#include <vector>

/// Sends what the technician stores for the desk: new requests, their documents and links, comments, removals,
/// closing answers and the e-mail that announces a request. Each is stored marked before it is sent, and the mark is
/// cleared by the server's answer; a failure changes nothing, so the next resend sends it again. What the server has
/// taken while the disk refuses to record it is kept in memory, counts as sent for the rest of the run, and is
/// recorded at the next resend. Every outcome is announced through `Send_Reports`, under the name of the kind of row.
class IH_SAT_Sender : public Singleton<IH_SAT_Sender> {
    Q_OBJECT

public:
    /// Queues everything unsent, and gives how much that is.
    int Send_All_SAT();
    static int Counter_Sat_Requests();

    /// The creation of the requests, and the documents, which wait until every request of the call is accepted. A
    /// document without content is not sent. A creation or a document already queued or on its way is not queued
    /// again: a second copy would be a second request on the server. The documents wait for it instead.
    void Send_SAT_Elements(const std::vector<DO_SAT>& requests, const std::vector<DO_SAT_Document>& documents);
    /// Nothing when the row has no new comment. A comment on its way is not sent again by a resend.
    void Send_SAT_Update_Comment(const DO_SAT& request);
    void Send_SAT_Disable(const DO_SAT& request);
    void Send_SAT_Feedback(const DO_SAT_Feedback& feedback);
    /// A mail already queued or on its way is not sent again.
    void Send_SAT_Email_Lst(const std::vector<DO_SAT_Email>& emails);

signals:
    /// The server answered a removal without naming the request; it is sent again with the next resend.
    void removal_unnamed();

private:
    Request_Ptr Send_SAT(const DO_SAT& request);
    void Send_SAT_Document(const DO_SAT_Document& document, const QStringList& wait_for);
    void Send_SAT_Document_Relation(const QString& document_uid, const QString& report_uid);

    /// Comments that an earlier attempt sent. The server appends a comment each time that it comes, and may have
    /// taken one whose answer was lost: the requests are asked for first, stored as a download stores them, and only a
    /// comment that the server's notes lack goes again.
    void resend_comments(const std::vector<DO_SAT>& comments);
    void comments_looked_up(std::vector<DO_SAT>& answer, const QStringList& report_uids);
    void request_accepted(const std::vector<DO_SAT>& answer, const Request_Ptr& request);
    void document_accepted(const std::vector<DO_SAT_Document>& answer, const Request_Ptr& request);
    void link_answered(const std::vector<DO_SAT_Document_Relation>& answer);
    void removal_accepted(const std::vector<DO_SAT>& answer);
    void feedback_accepted(const std::vector<DO_SAT>& answer);
    /// The mail that announces a request accepted now: in full, or owed (pending, without a body) while the types
    /// are away. Nothing when its type mails no one.
    static std::optional<DO_SAT_Email> email_for(const DO_SAT& accepted);
    /// For a request whose mail is owed since its acceptance.
    void write_owed_email(const DO_SAT& accepted);
    /// `records` name what the request carries, so that a later pass knows it to be on its way.
    void queue(const Request_Ptr& request, const QString& kind, const QStringList& records = {});

    /// A record of what the server has taken, which a full disk may refuse for a while.
    struct Unwritten_Mark {
        QStringList records;
        std::function<void()> write;
    };
    /// Writes the mark now, or keeps it in memory: the records then count as sent for the rest of this run, since a
    /// second copy of a mail is a second mail, and the marks are written in their order before each resend.
    void mark_sent(const QStringList& records, std::function<void()> write);
    void write_unwritten_marks();
    bool is_taken(const QString& record) const;

    std::vector<Unwritten_Mark> unwritten_marks_;
    Uploads_Under_Way under_way_;
};

/// The upload of a document. Its content is read from the table only when its turn comes, so that a day's documents
/// never need to be in memory together.
class SAT_Document_Request : public WebRequest_Binary {
public:
    explicit SAT_Document_Request(const DO_SAT_Document& document);

    const QString report_uid;

    /// Makes the body if there is none yet. False when the document or its content is no longer stored.
    bool load();
    bool Unlock(const WebRequest& finished, const Answer& answer, bool ended) override;
};
