#include "modules/checklists/upload/ih_checklist_sender.h"

#include "core/app_config.h"
#include "core/data_tools.h"
#include "core/json/writer.h"
#include "core/rows/column_of.h"
#include "modules/checklists/queries/dao_cld.h"
#include "modules/checklists/queries/dao_cld_answer_header.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/queries/dao_cld_answer_row_photo.h"
#include "modules/checklists/queries/unsent_queries.h"
#include "modules/checklists/rules/cld_tools.h"
#include "modules/checklists/upload/acknowledgements.h"
#include "modules/checklists/upload/checklist_colors_counter.h"
#include "modules/checklists/upload/upload_log.h"
#include "modules/checklists/upload/upload_requests.h"
#include "modules/pending_jobs/job_events.h"
#include "modules/pending_jobs/links/ih_pj_sender.h"
#include "modules/pending_jobs/queries/dao_row_pending_job.h"
#include "net/queue/request_manager.h"
#include "net/unsent/unsent_work.h"
#include "sync/binaries/dao_binary.h"

using Photo = DO_CLD_Answer_Row_Photo;
using Relation = DO_CLD_Header_Signature_Relation;
using Description = DO_CLD_Header_Signature_Metadate;

namespace {

constexpr int files_at_a_time = 2;

// The names of the records whose uid is also another record's.
QString file_key(const QString& uid) {
    return "file " + uid;
}
QString removal_key(const Photo& photo) {
    return "removal " + photo.Answer_row_photo_uid;
}
QString description_key(const Description& description) {
    return "description " + description.binary_uid;
}
QString signature_key(const Relation& relation) {
    return "signature " + relation.answer_header_uid;
}

QString object_key(const QString& header_uid, const char* part) {
    return header_uid.isEmpty() ? QString() : header_uid + part;
}

/// Takes the first record of that picture out of the list.
template <class Record>
std::optional<Record> take(std::vector<Record>& records, const QString& binary_uid) {
    const auto found = std::ranges::find(records, binary_uid, &Record::binary_uid);
    if (found == records.end())
        return std::nullopt;
    const Record record = *found;
    records.erase(found);
    return record;
}

bool has_unsent_work(const DO_CLD_Answer_Header& header) {
    return DAO_CLD::Get_Pending_Elements_From_CLD(header.Answer_header_uid) > 0;
}

bool is_photo_file(const Request_Ptr& request) {
    return request->URL.endsWith(Server_Config::Send_Checklist_Photo_Binary);
}

bool is_header(const Request_Ptr& request) {
    return request->URL.endsWith(Server_Config::Send_Checklist_Headers);
}

} // namespace

IH_Checklist_Sender::IH_Checklist_Sender() {
    Job_Events* jobs = &Job_Events::Instance();
    connect(jobs, &Job_Events::links_acknowledged, this, &IH_Checklist_Sender::send_finished_checklists);
    connect(jobs, &Job_Events::write_changed, this, [this](const auto&, Write_Outcome outcome) {
        if (outcome == Write_Outcome::accepted)
            send_finished_checklists();
    });
    connect(jobs, &Job_Events::closed_checklist_deleted, this, &IH_Checklist_Sender::checklist_withdrawn);
}

template <class Echo, class Handler>
void IH_Checklist_Sender::expect(WebRequest& request, Handler acknowledge) {
    const auto on_ok = [this, acknowledge](Echo& echo, const Request_Ptr& answered) {
        on_answer(answered, [&] { return acknowledge(echo); });
    };
    if constexpr (std::ranges::range<Echo>)
        request.expect_list<typename Echo::value_type>(this, on_ok);
    else
        request.expect_one<Echo>(this, on_ok);
    request.on_failure(this, [this](const Error_Package& error, const Request_Ptr& failed) {
        Answer_ERROR(error.error.message, failed);
    });
}

void IH_Checklist_Sender::Send_All_Checklist() {
    under_way_.forget_finished();
    file_resend_ = File_Resend::unused;

    Unsent_Checklists::delete_stray_pictures();
    Send_Binaries_Relation_Metadates();
    Send_Answer_Rows_Pending();
    send_photos();
    const QString origin = Shared::to_string(Shared::PJ_Types::CLD);
    IH_PJ_Sender& links = IH_PJ_Sender::Instance();
    links.Send_Row_Pending_Jobs(DAO_Row_Pending_Job::Select_Row_Pending_Jobs_Pending(origin));
    links.Send_Row_Pending_Jobs_Delete(DAO_Row_Pending_Job::Select_Row_Pending_Jobs_Pending_To_Cancel(origin));
    send_endings();
}

// Signatures

void IH_Checklist_Sender::send_signature(const Relation& relation, const Description& description) {
    const QString& checklist = relation.answer_header_uid;
    const QString picture = Send_Signature_Binary(relation.binary_uid, checklist);
    Send_Header_Signature_Relation(relation, picture, checklist);
    Send_Header_Signature_Metadate(description, picture, checklist);
}

void IH_Checklist_Sender::Send_Binaries_Relation_Metadates() {
    auto relations = Unsent_Checklists::relations();
    auto descriptions = Unsent_Checklists::descriptions();
    std::erase_if(relations, [this](const Relation& relation) { return under_way_.has(signature_key(relation)); });
    std::erase_if(descriptions, [this](const Description& one) { return under_way_.has(description_key(one)); });

    for (const QString& uid : Unsent_Checklists::signature_files()) {
        const auto relation = take(relations, uid);
        const auto description = take(descriptions, uid);
        if (under_way_.has(file_key(uid)))
            continue;
        const QString picture = Send_Signature_Binary(uid);
        if (relation)
            Send_Header_Signature_Relation(*relation, picture);
        if (description)
            Send_Header_Signature_Metadate(*description, picture);
    }
    for (const Description& description : descriptions)
        Send_Header_Signature_Metadate(description);
    for (const Relation& relation : relations)
        Send_Header_Signature_Relation(relation);
}

QString IH_Checklist_Sender::Send_Signature_Binary(const QString& binary_uid, const QString& header_uid) {
    const auto request = std::make_shared<Signature_File_Request>(
        DAO_Binary::Select_Binary_By_Binary_Uid(binary_uid, App_Config::DB_Checklist_Binary).value());
    request->OID = object_key(header_uid, "Binary");
    expect<DO_Binary>(*request,
                      [binary_uid](const DO_Binary& echo) { return Acknowledge::signature_file(echo, binary_uid); });
    log_upload("<Color=Magenta>Binary</Color> Sended: " + binary_uid);
    return under_way_.send(request, {file_key(binary_uid)});
}

void IH_Checklist_Sender::Send_Header_Signature_Relation(const Relation& relation, const QString& blocker,
                                                         const QString& header_uid) {
    const auto request = std::make_shared<WebRequest_Signature>(relation);
    request->OID = object_key(header_uid, "Relation");
    request->wait_for(blocker);
    expect<std::vector<Relation>>(*request, Acknowledge::signature_relations);
    under_way_.send(request, {signature_key(relation)});
}

void IH_Checklist_Sender::Send_Header_Signature_Metadate(const Description& description, const QString& blocker,
                                                         const QString& header_uid) {
    const auto request =
        make_request(Server_Config::Send_Checklist_Signature_Metadate, Upload_Body::signature_description(description));
    request->OID = object_key(header_uid, "Metadate");
    request->wait_for(blocker);
    expect<Description>(*request, [description](const Description& echo) {
        return Acknowledge::signature_description(echo, description);
    });
    under_way_.send(request, {description_key(description)});
}

// Answers

void IH_Checklist_Sender::Send_Answer_Row_Pending(const DO_CLD_Answer_Row& row) {
    const auto sent = Upload_Body::answers(row);
    const auto request = make_request(Server_Config::Send_Checklist_Row, Json::write(sent.front()));
    request->OID = row.Answer_row_uid;
    expect<Answer_Rows>(*request, [sent](const Answer_Rows& echo) { return Acknowledge::answers(echo, sent); });
    under_way_.send(request, {row.Answer_row_uid});
}

void IH_Checklist_Sender::Send_Answer_Rows_Pending() {
    Answer_Rows pending = DAO_CLD_Answer_Row::Select_Rows_Pending();
    std::erase_if(pending, [this](const DO_CLD_Answer_Row& row) { return under_way_.has(row.Answer_row_uid); });
    QStringList checklists = column_of(pending, &DO_CLD_Answer_Row::Answer_header_uid);
    checklists.removeDuplicates();

    for (const QString& checklist : std::as_const(checklists)) {
        Answer_Row_Refs rows;
        for (const DO_CLD_Answer_Row& row : pending) {
            if (row.Answer_header_uid == checklist)
                rows.push_back(&row);
        }
        const auto sent = Upload_Body::answers(rows);
        const auto request = make_request(Server_Config::Send_Checklist_Rows, Json::write(sent));
        expect<Answer_Rows>(*request, [sent](const Answer_Rows& echo) { return Acknowledge::answers(echo, sent); });
        log_upload(QString("<Color=Magenta>Rows Sended</Color> - Checklist: %1, Rows: %2")
                       .arg(checklist, QString::number(rows.size())));
        batches_ << under_way_.send(request, rows.uids());
    }
}

// Photos

void IH_Checklist_Sender::Send_Answer_Row_Photo(const Photo& photo, const DO_Binary& file) {
    const bool follows_another = Request_Manager::Instance().Exist_Id_Request_Dict(blocked_Binary_Uid);
    const auto request = std::make_shared<Photo_File_Request>(file);
    request->wait_for(send_photo_record(photo, follows_another ? blocked_Binary_Uid : QString()));
    blocked_Binary_Uid = send_photo_file(request);
}

void IH_Checklist_Sender::Send_Answer_Rows_Photos_Delete(const Answer_Photos& photos) {
    QString previous;
    for (const Photo& photo : photos) {
        if (under_way_.has(removal_key(photo)))
            continue;
        // The removal of a photo that is still queued takes that one's place, which the previous may be waiting for.
        const bool has_a_place = under_way_.has(photo.Answer_row_photo_uid);
        previous = send_photo_record(photo, has_a_place ? QString() : previous);
    }
}

void IH_Checklist_Sender::send_photos() {
    Answer_Photos taken;
    Answer_Photos removed;
    QStringList files = Unsent_Checklists::photo_files();
    for (const Photo& photo : DAO_CLD_Answer_Row_Photo::Select_Photos_Pending()) {
        const bool is_under_way = under_way_.has(photo.Answer_row_photo_uid);
        if (!photo.is_enabled())
            removed.push_back(photo);
        else if (!is_under_way)
            taken.push_back(photo);
        if (!photo.is_enabled() || is_under_way)
            files.removeOne(photo.Answer_row_photo_uid);
    }
    Send_Answer_Rows_Photos_And_Binaries(taken, files);
    Send_Answer_Rows_Photos_Delete(removed);
}

void IH_Checklist_Sender::Send_Answer_Rows_Photos_And_Binaries(const Answer_Photos& photos, QStringList file_uids) {
    QStringList blockers;
    if (!photos.empty()) {
        const auto request =
            make_request(Server_Config::Send_Checklist_Row_Photos, Json::write(Photo::Get_Json(photos)));
        expect<Answer_Photos>(*request,
                              [photos](const Answer_Photos& echo) { return Acknowledge::photos(echo, photos); });
        blockers << under_way_.send(request, column_of(photos, &Photo::Answer_row_photo_uid));
        batches_ << blockers;
    }

    file_uids.removeIf([this](const QString& uid) { return under_way_.has(file_key(uid)); });
    // A failure drops the rest of the chain, so a file that the server will not take must not stay ahead of the others.
    for (const QString& failed : std::as_const(lst_Error_Binaries)) {
        if (file_uids.removeOne(failed))
            file_uids << failed;
    }
    for (const QStringList& pair : Data_Tools::Batch(file_uids, files_at_a_time)) {
        QStringList requests;
        for (const QString& uid : pair) {
            const auto request = std::make_shared<Photo_File_Request>(uid);
            for (const QString& blocker : std::as_const(blockers))
                request->wait_for(blocker);
            requests << send_photo_file(request);
        }
        batches_ << requests;
        blockers = requests;
    }
}

QString IH_Checklist_Sender::send_photo_record(const Photo& photo, const QString& blocker) {
    const auto request = make_request(Server_Config::Send_Checklist_Row_Photo, Upload_Body::photo(photo));
    request->OID = photo.Answer_row_uid + "_" + photo.Answer_row_photo_uid;
    request->wait_for(blocker);
    expect<Answer_Photos>(*request, [photo](const Answer_Photos& echo) { return Acknowledge::photos(echo, {photo}); });
    QStringList records{photo.Answer_row_photo_uid};
    if (!photo.is_enabled())
        records << removal_key(photo);
    return under_way_.send(request, records);
}

QString IH_Checklist_Sender::send_photo_file(const std::shared_ptr<Photo_File_Request>& request) {
    if (request->Blocking_requests.isEmpty() && !request->load())
        return {};
    const QString uid = request->binary_uid;
    expect<std::vector<DO_Binary>>(*request, [this, uid](const std::vector<DO_Binary>& echo) {
        lst_Error_Binaries.removeOne(uid);
        return Acknowledge::photo_files(echo);
    });
    log_upload("<Color=Magenta>Binary</Color> Sended: " + uid);
    return under_way_.send(request, {file_key(uid)});
}

void IH_Checklist_Sender::resend_failed_files() {
    if (file_resend_ != File_Resend::due ||
        std::ranges::any_of(Request_Manager::Instance().Requests_Dict(), is_photo_file))
        return;
    file_resend_ = File_Resend::used;
    QStringList files = Unsent_Checklists::photo_files();
    for (const Photo& not_on_server : DAO_CLD_Answer_Row_Photo::Select_Photos_Pending())
        files.removeOne(not_on_server.Answer_row_photo_uid);
    Send_Answer_Rows_Photos_And_Binaries({}, files);
}

// Closes and suspensions

void IH_Checklist_Sender::send_endings() {
    Answer_Headers ending;
    for (const DO_CLD_Answer_Header& header : DAO_CLD_Answer_Header::Select_Answer_Headers()) {
        const QString& uid = header.Answer_header_uid;
        if (!under_way_.has(uid) && (header.Pending_delete || CLD_Tools::ready_to_close(uid)))
            ending.push_back(header);
    }
    Checklist_Colors_Counter::Instance().Send_All_To_Close_Suspend_Checklist(ending);
}

void IH_Checklist_Sender::send_finished_checklists() {
    Checklist_Colors_Counter& counter = Checklist_Colors_Counter::Instance();
    Answer_Headers finished = DAO_CLD_Answer_Header::Select_Answer_Header_Pending();
    std::erase_if(finished, [&](const DO_CLD_Answer_Header& header) {
        const QString& uid = header.Answer_header_uid;
        return counter.is_ending(uid) || under_way_.has(uid) || has_unsent_work(header);
    });
    counter.Send_All_To_Close_Suspend_Checklist(finished);
}

void IH_Checklist_Sender::Send_Headers(const QStringList& header_uids) {
    Answer_Headers closed;
    Answer_Headers suspended;
    for (const DO_CLD_Answer_Header& header : DAO_CLD_Answer_Header::Select_Answer_Header_Pending()) {
        const QString& uid = header.Answer_header_uid;
        if (header_uids.contains(uid) && !under_way_.has(uid) && !has_unsent_work(header))
            (header.Accomplished_date.isEmpty() ? suspended : closed).push_back(header);
    }
    Send_Answer_Headers_Pending(closed);
    Send_Answer_Headers_Pending(suspended);
}

void IH_Checklist_Sender::Send_Answer_Headers_Pending(const Answer_Headers& headers) {
    if (headers.empty())
        return;
    const auto request = make_request(Server_Config::Send_Checklist_Headers, Upload_Body::headers(headers));
    const QStringList uids = column_of(headers, &DO_CLD_Answer_Header::Answer_header_uid);
    request->Parameters = uids;
    batches_.removeIf([](const QString& id) { return !Request_Manager::Instance().Exist_Id_Request_Dict(id); });
    request->Blocking_requests = batches_;
    expect<Answer_Headers>(*request, Acknowledge::headers);
    log_upload("<Color=Magenta>Headers</Color> Sended: " + QString::number(headers.size()));
    under_way_.send(request, uids);
}

// Outcomes

void IH_Checklist_Sender::on_answer(const Request_Ptr& request, const std::function<Acknowledgement()>& acknowledge) {
    // The queue remembers its finished requests, which must not keep every photo in memory.
    request->JSON.clear();
    batches_.removeOne(request->ID);
    Acknowledgement outcome;
    try {
        outcome = acknowledge();
    } catch (const std::exception& error) {
        return Answer_ERROR(error.what(), request);
    }

    for (const QString& checklist : std::as_const(outcome.withdrawn))
        emit checklist_withdrawn(checklist);
    Send_Reports& reports = Send_Reports::Instance();
    if (outcome.refused || request->Items == 0)
        emit reports.failed(Shared::modules::CLD, request->Return_Type.name);
    else
        emit reports.sent(Shared::modules::CLD, request->Return_Type.name);

    if (!is_header(request))
        send_finished_checklists();
    resend_failed_files();
}

void IH_Checklist_Sender::Answer_ERROR(const QString& message, const Request_Ptr& request) {
    log_upload("<color=red>ERROR AL ENVIAR: </color>" + message);
    const Requests dropped = Request_Manager::Instance().Remove_Blocked_Request(*request);
    emit Send_Reports::Instance().failed(Shared::modules::CLD, request->Return_Type.name);

    // A header goes only once its own checklist is complete, so what has failed is another's, and cannot stop it.
    for (const Request_Ptr& other : dropped) {
        if (is_header(other))
            Send_Headers(std::any_cast<QStringList>(other->Parameters));
    }
    if (const auto* file = dynamic_cast<const Photo_File_Request*>(request.get())) {
        lst_Error_Binaries.removeOne(file->binary_uid);
        lst_Error_Binaries << file->binary_uid;
        if (file_resend_ == File_Resend::unused)
            file_resend_ = File_Resend::due;
    }
    resend_failed_files();
}
