/*
 * Carries a support request from its creation to the technician's answers to the desk, with a copy
 * in request_ beside the database row. The constructor settles mode_, which decides the path: a
 * fresh or open request is edited through setters that write straight to the row, while comments
 * and documents added to a sent one wait in memory until accept passes them to SAT_Work. The
 * setters write first and change the copy afterwards, so a write that throws leaves the copy as it
 * was. The two closure answers read the row again and hand a feedback record to SAT_Work.
 */
#include "screens/support/form/sat_form_request.h"

#include "core/app_config.h"
#include "core/date_time.h"
#include "core/shared.h"
#include "core/shared_identifiers.h"
#include "core/words.h"
#include "db/db_access.h"
#include "modules/support/download/document_content.h"
#include "modules/support/queries/dao_sat.h"
#include "modules/support/queries/dao_sat_document.h"
#include "modules/support/rules/sat_documents.h"
#include "modules/support/upload/sat_work.h"

#include <QUuid>

#include <algorithm>

namespace {

// Doubles as the test of what counts as a question: answer and answer_to take a null column to
// mean a field without a yes or no. The strings are column names, so their spelling must stay as
// it is, the single p included.
const char* question_column(SAT_Form::Field question) {
    switch (question) {
    case SAT_Form::Field::security_issue: return "Security_issue";
    case SAT_Form::Field::machine_stopped: return "Machine_stoped";
    default: return nullptr;
    }
}

// A level the row holds as 0 is a level not chosen.
int level(int stored) {
    // 7 stays 7, while 0 and -1 both come out as -1, so structure() can be compared with levels
    // that use -1 for none.
    return stored > 0 ? stored : -1;
}

} // namespace

SAT_Form_Request::SAT_Form_Request(const std::shared_ptr<DO_SAT>& handed, const QString& user_alias) {
    if (handed) {
        const auto stored = DAO_SAT::Select_SAT_By_Report_Uid(handed->Report_uid);
        // The handed object may be older than the row, so it serves only when no row is found.
        request_ = stored ? *stored : *handed;
        // Kept apart because add_comment puts new comments into Notes_new too. shown_notes joins
        // this text with shown_comments_; reading Notes_new there instead would show the comments
        // of this visit twice.
        unsent_at_opening_ = request_.Notes_new;
        // Any delivery status other than "Open", an empty one included, makes the request
        // read-only.
        mode_ = request_.Delivery_status == "Open" ? Mode::open : Mode::sent;
        return;
    }
    mode_ = Mode::fresh;
    const QString uid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    const QString now = Date_Time::now_utc().to_string("yyyy-MM-dd HH:mm:ss.fff");
    // Made whole or not at all: a request without its author or date is never left behind.
    database(App_Config::DB_KEL).RunInTransaction([&] {
        // The insert comes first because both updates find the row by this uid.
        DAO_SAT::Insert_New_SAT(uid);
        DAO_SAT::Update_SAT("User_uid", user_alias, uid);
        DAO_SAT::Update_SAT("Date", now, uid);
    });
    // Read back so that the copy also holds whatever the insert set besides these two columns.
    request_ = *DAO_SAT::Select_SAT_By_Report_Uid(uid);
}

QString SAT_Form_Request::shown_date() const {
    // Stored in UTC, whether made here or brought by a download.
    const auto date = Date_Time::parse_any(request_.Date);
    return date ? date->to_local().to_string(Shared::time_Format()) : QString();
}

QString SAT_Form_Request::send_question(const QString& wind_farm, const QString& turbine) {
    if (turbine.isEmpty())
        return wind_farm.isEmpty() ? word("txt_SAT_Send_Question") : word("txt_SAT_Send_Question_Farm").arg(wind_farm);
    if (wind_farm.isEmpty())
        return word("txt_SAT_Send_Question_Turbine").arg(turbine);
    // The two-argument form of arg fills both places in one pass, so a wind farm name that itself
    // contains "%2" is not filled in with the turbine.
    return word("txt_SAT_Send_Question_Both").arg(wind_farm, turbine);
}

QString SAT_Form_Request::status_name() const {
    return DAO_SAT::Select_SAT_Status_Name(request_.Status_uid);
}

QString SAT_Form_Request::shown_server_date(const QString& stored) {
    const auto date = Date_Time::parse(stored, "yyyy-MM-dd HH:mm:ss.fff");
    return date ? date->to_local().to_string(Shared::time_Format()) : QString();
}

SAT_Form_Request::Structure SAT_Form_Request::structure() const {
    return {level(request_.Deployment_id), level(request_.Machine_id), level(request_.Machine_template_id),
            level(request_.System_template_id), level(request_.Subsystem_template_id)};
}

QString SAT_Form_Request::priority_text() const {
    return request_.Priority_id > 0 ? QString::number(request_.Priority_id) : QString();
}

void SAT_Form_Request::set_text(Text field, const QString& value) {
    if (!editable())
        return;
    switch (field) {
    case Text::technician:
        write("Technician", value);
        request_.Technician = value;
        return;
    case Text::phone:
        write("Phone", value);
        request_.Phone = value;
        return;
    case Text::title:
        write("Title", value);
        request_.Title = value;
        return;
    case Text::description:
        // The description lives in Notes; comments on a sent request go to Notes_new, so neither
        // overwrites the other.
        write("Notes", value);
        request_.Notes = value;
        return;
    }
}

void SAT_Form_Request::set_structure(const Structure& levels) {
    if (!editable())
        return;
    // All five or none, so that the row never holds a turbine of another wind farm.
    database(App_Config::DB_KEL).RunInTransaction([&] {
        write("Deployment_id", levels.deployment);
        write("Machine_id", levels.machine);
        write("Machine_template_id", levels.machine_template);
        write("System_template_id", levels.system_template);
        write("Subsystem_template_id", levels.subsystem_template);
    });
    request_.Deployment_id = levels.deployment;
    request_.Machine_id = levels.machine;
    request_.Machine_template_id = levels.machine_template;
    request_.System_template_id = levels.system_template;
    request_.Subsystem_template_id = levels.subsystem_template;
}

void SAT_Form_Request::set_type(const QString& type_uid) {
    if (!editable())
        return;
    write("Type_uid", type_uid);
    request_.Type_uid = type_uid;
}

void SAT_Form_Request::set_priority(const QString& priority) {
    if (!editable())
        return;
    write("Priority_id", priority);
    // "3" becomes 3. "" becomes 0, which priority_text turns back into "" and holds_nothing_beyond
    // counts as no choice.
    request_.Priority_id = priority.toInt();
}

void SAT_Form_Request::answer(SAT_Form::Field question, bool yes) {
    const char* column = question_column(question);
    if (!column || !editable())
        return;
    write(column, yes ? 1 : 0);
    (question == SAT_Form::Field::security_issue ? request_.Security_issue : request_.Machine_stoped) = yes ? "1" : "0";
}

std::optional<bool> SAT_Form_Request::answer_to(SAT_Form::Field question) const {
    if (!question_column(question))
        return std::nullopt;
    // There are three states: "1" is yes, "0" is no, and anything else, such as an empty text, is
    // a question not yet answered, which must not pass for a no.
    const QString& stored =
        question == SAT_Form::Field::security_issue ? request_.Security_issue : request_.Machine_stoped;
    if (stored == "1")
        return true;
    if (stored == "0")
        return false;
    return std::nullopt;
}

std::vector<SAT_Form::Field> SAT_Form_Request::missing() const {
    return editable() ? SAT_Form::missing(request_) : std::vector<SAT_Form::Field>{};
}

void SAT_Form_Request::send(const QString& user_alias) {
    if (!editable())
        return;
    SAT_Work::send_request(request_.Report_uid, user_alias);
    // The copy is not read again after sending, so it is given its new author and delivery status
    // here.
    request_.Changed_By = user_alias;
    request_.Delivery_status = "Pending";
}

void SAT_Form_Request::discard() {
    if (editable())
        SAT_Work::discard_open(request_.Report_uid);
}

bool SAT_Form_Request::holds_nothing_beyond(const Structure& levels_at_opening) const {
    const DO_SAT& r = request_;
    // The delivery status is tested besides the mode because send leaves mode_ at fresh. The query
    // for documents stands last, so the database is asked only when every check before it has
    // passed.
    return mode_ == Mode::fresh && r.Delivery_status == "Open" && r.Technician.isEmpty() && r.Phone.isEmpty() &&
           r.Title.isEmpty() && r.Notes.isEmpty() && r.Type_uid.isEmpty() && r.Priority_id <= 0 &&
           r.Security_issue.isEmpty() && r.Machine_stoped.isEmpty() && structure() == levels_at_opening &&
           DAO_SAT_Document::Select_SAT_Documents_By_Report_Uid(r.Report_uid).empty();
}

void SAT_Form_Request::add_comment(const QString& comment, const QString& user_alias) {
    if (mode_ != Mode::sent || comment.isEmpty())
        return;
    const QString headed =
        '[' + Date_Time::now_local().to_string(Shared::time_Format()) + " - " + user_alias + ']' + comment;
    // With "old" in Notes_new at the opening, adding A and then B leaves Notes_new as B, A, old,
    // one below the other, and shown_comments_ as B, A. The latter leaves out "old", which
    // shown_notes takes from unsent_at_opening_.
    shown_comments_ = headed + '\n' + shown_comments_;
    // Newest first; the comment not yet taken goes with them.
    request_.Notes_new = request_.Notes_new.isEmpty() ? headed : headed + '\n' + request_.Notes_new;
    comment_added_ = true;
}

void SAT_Form_Request::add_document(DO_SAT_Document document, const QString& base64) {
    // The row carries its content and its check until the server has it.
    document.Binary = base64;
    // The check is taken over the base64 text, not over the decoded bytes. Base64 is plain ASCII,
    // so toLatin1 loses nothing.
    if (document.MD5.isEmpty())
        document.MD5 = SAT_Documents::md5_of(base64.toLatin1());
    if (mode_ == Mode::sent)
        held_.emplace_back(document, base64);
    else
        DAO_SAT_Document::add_document(document, base64);
}

void SAT_Form_Request::drop_document(const QString& document_uid) {
    // A uid that is not held changes nothing, and documents already stored are not touched.
    std::erase_if(held_, [&](const auto& held) { return held.first.Document_Uid == document_uid; });
}

void SAT_Form_Request::accept(const QString& user_alias) {
    if (mode_ != Mode::sent)
        return;
    // The comment goes before the documents, and each part is marked as done only after its call
    // returns. If sending the documents throws, held_ stays filled and a second accept does not
    // add the comment again.
    if (comment_added_) {
        SAT_Work::add_comment(request_.Report_uid, request_.Notes_new, user_alias);
        comment_added_ = false;
        request_.Changed_By = user_alias;
        request_.Update_sat_pending = 1;
        request_.Delivery_status = "Pending";
    }
    if (!held_.empty()) {
        SAT_Work::send_documents(held_);
        held_.clear();
    }
}

bool SAT_Form_Request::has_content(const QString& document_uid) const {
    // Documents held for a sent request are not stored before accept, so they are looked for in
    // memory first.
    return std::ranges::any_of(held_, [&](const auto& held) { return held.first.Document_Uid == document_uid; }) ||
           DAO_SAT_Binary::has_content(document_uid);
}

void SAT_Form_Request::download(QObject* owner, const QString& document_uid,
                                std::function<void(bool stored)> finished) {
    if (downloading_)
        return;
    downloading_ = true;
    SAT_Document_Content::fetch(
        owner, document_uid,
        [this, finished] {
            // Cleared before the callback in both outcomes, so that `finished` may start the next
            // download at once; otherwise download would return without doing anything.
            downloading_ = false;
            finished(true);
        },
        [this, finished](const QString&) {
            downloading_ = false;
            finished(false);
        });
}

SAT_Form_Request::Offers SAT_Form_Request::offers() const {
    if (mode_ != Mode::sent)
        return {};
    const QString& status = request_.Status_uid;
    // A request waiting for closure takes an answer but no further comments or documents.
    if (status == Shared::Solicitud_de_Cierre_Uid)
        return {.accept = true, .closure = true};
    if (status == Shared::Cerrada_Uid || status == Shared::Borrado_Uid || status == Shared::Cancelado_Uid)
        return {};
    // Any status not named above, an empty one included, allows additions.
    return {.additions = true, .accept = true};
}

bool SAT_Form_Request::confirm_closure(int stars, const QString& comment, const QString& user_alias) {
    if (stars < 1 || stars > 5 || mode_ != Mode::sent)
        return false;
    // A download may have changed the row since the form opened, so the resolution and evaluation
    // come from the row as it is now. The form's copy stands in when the row is gone.
    const auto stored = DAO_SAT::Select_SAT_By_Report_Uid(request_.Report_uid);
    const DO_SAT& now = stored ? *stored : request_;
    DO_SAT_Feedback feedback;
    feedback.Report_uid = now.Report_uid;
    feedback.Report_resolution = now.Resolution;
    feedback.Close_date = Date_Time::now_utc().to_string("yyyy-MM-dd HH:mm:ss");
    feedback.Status_uid = Shared::Cerrada_Uid;
    feedback.Rating = QString::number(stars);
    // Without a comment the stored evaluation is passed on unchanged. With one, the new text takes
    // its place, headed by the time, the stars and the alias, as in "[time - 4 usuario - alias]
    // comment".
    feedback.Report_evaluation = comment.isEmpty()
                                     ? now.Evaluation
                                     : '[' + Date_Time::now_local().to_string("dd/MM/yyyy HH:mm") + " - " +
                                           feedback.Rating + " usuario - " + user_alias + "] " + comment;
    feedback.Changed_By = user_alias;
    SAT_Work::answer_closure(feedback);
    return true;
}

bool SAT_Form_Request::reject_closure(const QString& comment, const QString& user_alias) {
    if (comment.isEmpty() || mode_ != Mode::sent)
        return false;
    const auto stored = DAO_SAT::Select_SAT_By_Report_Uid(request_.Report_uid);
    const DO_SAT& now = stored ? *stored : request_;
    DO_SAT_Feedback feedback;
    feedback.Report_uid = now.Report_uid;
    // The reason goes in front of the resolution already stored, which is kept below it, and the
    // status set next is the assigned one instead of the closed one.
    feedback.Report_resolution = '[' + Date_Time::now_local().to_string("dd/MM/yyyy HH:mm") + " - usuario - " +
                                 user_alias + "] " + comment + " \n" + now.Resolution;
    feedback.Status_uid = Shared::Asignado_Uid;
    feedback.Changed_By = user_alias;
    SAT_Work::answer_closure(feedback);
    return true;
}

// Both overloads find the row by the uid in the copy, so request_ must be filled first. The
// constructor calls DAO_SAT directly because its copy has no uid yet at that point.
void SAT_Form_Request::write(const char* column, const QString& value) {
    DAO_SAT::Update_SAT(column, value, request_.Report_uid);
}

void SAT_Form_Request::write(const char* column, int value) {
    DAO_SAT::Update_SAT(column, value, request_.Report_uid);
}
