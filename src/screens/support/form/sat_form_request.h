#pragma once

#include "modules/support/rows/do_sat.h"
#include "modules/support/rules/sat_form.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

/// The request on the form, as the technician fills it in. A new or open request is written into its row at each
/// edit, so that it survives leaving the form and a restart. The form keeps its own copy of what it shows: nothing
/// done elsewhere, a failed send of another request included, takes it away. Each write throws SQLite_Error when it
/// could not be stored, and the copy then keeps what the row holds.
class SAT_Form_Request {
public:
    enum class Mode {
        fresh, ///< made on opening the form
        open,  ///< made before, not yet sent
        sent,  ///< the desk has it: only read here
    };

    /// The structure levels of a request; -1 is a level that is not chosen.
    struct Structure {
        int deployment = -1;
        int machine = -1;
        int machine_template = -1;
        int system_template = -1;
        int subsystem_template = -1;
        bool operator==(const Structure&) const = default;
    };

    enum class Text { technician, phone, title, description };

    /// A new open request, by `user_alias`, when `handed` is null; else the request handed, as its row now holds it.
    SAT_Form_Request(const std::shared_ptr<DO_SAT>& handed, const QString& user_alias);

    Mode mode() const { return mode_; }
    bool editable() const { return mode_ != Mode::sent; }
    const DO_SAT& request() const { return request_; }
    const QString& report_uid() const { return request_.Report_uid; }

    /// When the request was made, in the device's time and format, as the lists show it: empty when it cannot be read.
    QString shown_date() const;
    /// What the description field shows: the comments of this visit, newest first, then the comment not yet taken,
    /// then the notes.
    QString shown_notes() const { return shown_comments_ + unsent_at_opening_ + request_.Notes; }
    /// The name of the request's status; empty for a status that is not stored.
    QString status_name() const;
    /// A date that the desk gave, stored in UTC, on the device's clock and in its format; empty when it cannot be
    /// read.
    static QString shown_server_date(const QString& stored);
    /// What she is asked before the request is sent: it names the wind farm and the turbine, either, or neither, by
    /// which of them are chosen (empty for one that is not).
    static QString send_question(const QString& wind_farm, const QString& turbine);
    Structure structure() const;
    /// As the choice of priority reports it: "" when none.
    QString priority_text() const;

    void set_text(Text field, const QString& value);
    void set_structure(const Structure& levels);
    void set_type(const QString& type_uid);
    /// The priority as chosen: "" is none, and counts as missing.
    void set_priority(const QString& priority);
    /// Only `security_issue` and `machine_stopped` are questions.
    void answer(SAT_Form::Field question, bool yes);
    /// The question's answer, when it has one.
    std::optional<bool> answer_to(SAT_Form::Field question) const;

    /// What sending still requires, in the order in which the form marks it; nothing for a sent request.
    std::vector<SAT_Form::Field> missing() const;
    /// Queues a new or open request with its documents. It is then 'Pending' until the desk takes it.
    void send(const QString& user_alias);
    /// Throws a new or open request away, with its documents.
    void discard();
    /// Whether it was made on opening the form and still holds nothing of hers: no text, choice, answer or document,
    /// and the levels it was given at the opening. Such a request is not kept as a draft.
    bool holds_nothing_beyond(const Structure& levels_at_opening) const;

    /// A comment on a sent request, by `user_alias`, headed by when and by whom. It is put in front of a comment not
    /// yet taken by the desk, so that both go; nothing is stored before `accept`.
    void add_comment(const QString& comment, const QString& user_alias);
    /// A document added to the request: stored at once for a new or open one; for a sent one held here until
    /// `accept`, and dropped with the form. Its content is filled in here, and its check unless it comes with one.
    void add_document(DO_SAT_Document document, const QString& base64);
    /// A document added on this visit to a sent request, no longer wanted.
    void drop_document(const QString& document_uid);
    const std::vector<std::pair<DO_SAT_Document, QString>>& held_documents() const { return held_; }
    /// Whether accepting a sent request has anything to send.
    bool has_additions() const { return comment_added_ || !held_.empty(); }
    /// Whether the document's content is on the device, to be viewed; otherwise the form offers to download it.
    bool has_content(const QString& document_uid) const;
    /// Whether a document is being downloaded: one at a time, with the spinner shown.
    bool downloading() const { return downloading_; }
    /// Downloads the content of a document that the desk attached; `finished` tells whether it is now stored. Owned
    /// by `owner`, which holds this request: nothing runs once it is gone.
    void download(QObject* owner, const QString& document_uid, std::function<void(bool stored)> finished);

    /// What a sent request lets the technician do, by its status.
    struct Offers {
        bool additions = false; ///< comments and documents
        bool accept = false;
        bool closure = false; ///< confirm or reject the closure that the desk asks for
    };
    Offers offers() const;

    /// Answers the desk's request for closure with 1 to 5 stars and an optional comment. Without a star it is
    /// refused, and nothing is stored.
    bool confirm_closure(int stars, const QString& comment, const QString& user_alias);
    /// Turns the closure down; the comment, which says why, is required.
    bool reject_closure(const QString& comment, const QString& user_alias);

    /// Stores and sends what was added to a sent request on this visit: the comment, and only it and its marks, so
    /// that what a download has brought meanwhile stays; then the documents.
    void accept(const QString& user_alias);

private:
    void write(const char* column, const QString& value);
    void write(const char* column, int value);

    Mode mode_;
    DO_SAT request_;
    QString shown_comments_;
    QString unsent_at_opening_;
    bool comment_added_ = false;
    bool downloading_ = false;
    std::vector<std::pair<DO_SAT_Document, QString>> held_;
};
