#include "modules/checklists/upload/checklist_work.h"

#include "core/app_config.h"
#include "core/date_time.h"
#include "core/new_uid.h"
#include "core/shared.h"
#include "core/shared_identifiers.h"
#include "modules/checklists/open_checklist.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/queries/dao_cld_answer_row_photo.h"
#include "modules/checklists/queries/tables.h"
#include "modules/checklists/queries/unsent_queries.h"
#include "modules/checklists/upload/checklist_colors_counter.h"
#include "modules/checklists/upload/ih_checklist_sender.h"
#include "modules/checklists/upload/upload_log.h"
#include "modules/pending_jobs/queries/dao_row_pending_job.h"
#include "net/users/dao_user.h"
#include "net/users/dao_user_auth.h"

namespace {

QString now() {
    return Date_Time::now_utc().to_string(App_Config::DB_DATETIME_SERVER_FORMAT);
}

/// What is stored must not be reported as lost because its upload could not start.
void try_sending(const std::function<void(IH_Checklist_Sender&)>& send) {
    try {
        send(IH_Checklist_Sender::Instance());
    } catch (const std::exception& error) {
        log_upload(QString("<color=red>ERROR AL ENVIAR: </color>") + error.what());
    }
}

void stamp(DO_CLD_Answer_Row& row) {
    const auto user = DAO_User_Auth::Instance().User();
    row.Answer_user_uid = DAO_User_Auth::alias();
    row.Answer_user_name = user ? user->NombreUsuario : QString();
    row.Answer_date = now();
    row.Pending = true;
}

/// They are stored in one write, so that no dependant is left with an answer to its parent's old one.
Answer_Rows with_emptied_dependants(const DO_CLD_Answer_Row& answered) {
    Answer_Rows rows;
    if (answered.Has_dependencies)
        rows = DAO_CLD_Answer_Row::Select_Rows_Dependency(answered.Answer_row_uid);
    std::erase_if(rows, [&](const auto& row) { return row.Answer_row_uid == answered.Answer_row_uid; });
    for (DO_CLD_Answer_Row& row : rows) {
        row.clear_answer();
        row.Is_Pending_Job_Created = false;
    }
    rows.insert(rows.begin(), answered)->Enabled = "1";
    std::ranges::for_each(rows, stamp);
    return rows;
}

QStringList dependants_of(const Answer_Rows& rows) {
    return Answer_Row_Refs(rows).uids().mid(1);
}

/// The dependants' photos are withdrawn in the same write as their answers, and before the rows whose state they
/// decide. The server may have any of them, even one whose upload it has not acknowledged.
Answer_Photos store_rows(Answer_Rows& rows) {
    Answer_Photos withdrawn = DAO_CLD_Answer_Row_Photo::withdraw_photos(dependants_of(rows), DAO_User_Auth::alias());
    DAO_CLD_Answer_Row::store(rows);
    return withdrawn;
}

/// The answer is stored by now, so nothing here may pass for a failure to store it.
void follow_up(const Answer_Rows& rows, const Answer_Photos& withdrawn) {
    try {
        if (const QStringList dependants = dependants_of(rows); !dependants.isEmpty())
            DAO_Row_Pending_Job::Delete_Row_Pending_Job_By_Row_Uid_List(dependants);
    } catch (const std::exception& error) {
        log_upload(QString("The links of the dependent rows stay: ") + error.what());
    }
    log_upload("Envio Answer_Row: " + rows.front().Answer_row_uid);
    try_sending([&](IH_Checklist_Sender& sender) {
        for (const DO_CLD_Answer_Row& row : rows)
            sender.Send_Answer_Row_Pending(row);
        sender.Send_Answer_Rows_Photos_Delete(withdrawn);
    });
}

void store_ending(DO_CLD_Answer_Header& header, DO_CLD_Answer_Header ended) {
    ended.User = DAO_User::personid();
    Unsent_Checklists::store_ending(ended);
    header = ended;
}

} // namespace

namespace Checklist_Work {

Answer_Rows store_answer(const DO_CLD_Answer_Row& row) {
    Answer_Rows rows = with_emptied_dependants(row);
    Answer_Photos withdrawn;
    checklist_db().RunInTransaction([&] { withdrawn = store_rows(rows); });
    follow_up(rows, withdrawn);
    return rows;
}

Answer_Rows store_edited_answer(const DO_CLD_Answer_Row& row) {
    Answer_Rows rows = with_emptied_dependants(row);
    Answer_Photos withdrawn;
    store_edited_photos([&] { withdrawn = store_rows(rows); });
    follow_up(rows, withdrawn);
    return rows;
}

void store_edited_photos(const std::function<void()>& along) {
    Answer_Photos removed = Shared::lst_CLD_Documents_Remove;
    for (DO_CLD_Answer_Row_Photo& photo : removed) {
        photo.Enabled = "0";
        photo.Pending = true;
    }

    Answer_Photos taken;
    std::vector<DO_Binary> contents;
    const std::vector<DO_Binary>& staged = Shared::lst_CLD_Documents_Binary;
    for (const DO_CLD_Answer_Row_Photo& photo : Shared::lst_CLD_Photos) {
        const QString& uid = photo.Answer_row_photo_uid;
        const auto content = std::ranges::find(staged, uid, &DO_Binary::Binary_uid);
        if (content == staged.end() || std::ranges::count(removed, uid, &DO_CLD_Answer_Row_Photo::Answer_row_photo_uid))
            continue;
        taken.emplace_back(photo).Pending = true;
        contents.emplace_back(*content).Pending = true;
        contents.back().User_Uid = DAO_User_Auth::alias();
    }

    Answer_Photos records = removed;
    records.insert(records.end(), taken.begin(), taken.end());
    Unsent_Checklists::store_photos(records, contents, along);
    DAO_CLD_Answer_Row_Photo::Delete_Photos_Lst();
    try_sending([&](IH_Checklist_Sender& sender) {
        sender.Send_Answer_Rows_Photos_Delete(removed);
        for (size_t i = 0; i < taken.size(); ++i)
            sender.Send_Answer_Row_Photo(taken[i], contents[i]);
    });
}

void sign(DO_CLD_Answer_Header& header, const QByteArray& jpeg, const QString& author) {
    DO_Binary picture;
    picture.Binary_uid = new_uid();
    picture.Binary = jpeg.toBase64();
    picture.Pending = true;

    DO_CLD_Header_Signature_Relation relation;
    relation.answer_header_signature_uid = new_uid();
    relation.answer_header_uid = header.Answer_header_uid;
    relation.user_name = author;
    relation.user_uid = DAO_User_Auth::alias();
    relation.binary_uid = picture.Binary_uid;
    relation.repository_status = DO_repository::Repository_Status::DOWNLOADED;
    relation.enabled = "1";
    relation.pending = true;

    DO_CLD_Header_Signature_Metadate description;
    description.binary_uid = picture.Binary_uid;
    description.binary_filename = Date_Time::now_utc().to_string(Shared::time_Format()) + "signature";
    description.binary_ext = "jpeg";
    description.binary_mime = "image/jpeg";
    description.pending = true;

    Unsent_Checklists::store_signature(relation, description, picture);
    header.Signature_Realized = true;
    try_sending([&](IH_Checklist_Sender& sender) { sender.send_signature(relation, description); });
}

void close(DO_CLD_Answer_Header& header) {
    DO_CLD_Answer_Header closed = header;
    closed.Pending_close = true;
    closed.Answer_header_status_uid = Shared::Answer_Header_Status_Uid_Cerrado;
    closed.Accomplished_date = now();
    store_ending(header, closed);
    try_sending(&IH_Checklist_Sender::send_finished_checklists);
}

void suspend(DO_CLD_Answer_Header& header) {
    DO_CLD_Answer_Header suspended = header;
    suspended.Pending_delete = true;
    suspended.Answer_header_status_uid = Shared::Answer_Header_Status_Uid_Suspendido;
    store_ending(header, suspended);
    try_sending([&](auto&) { Checklist_Colors_Counter::Instance().Send_All_To_Close_Suspend_Checklist({header}); });
}

} // namespace Checklist_Work

void CLD_Tools::Reset_Answer_Row_Photos(const DO_CLD_Answer_Row& row) {
    Answer_Photos removed;
    checklist_db().RunInTransaction([&] {
        removed = DAO_CLD_Answer_Row_Photo::mark_removed(row.Answer_row_uid, DAO_User_Auth::alias());
        DAO_CLD_Answer_Row::refresh_state(row.Answer_row_uid);
    });
    try_sending([&](IH_Checklist_Sender& sender) { sender.Send_Answer_Rows_Photos_Delete(removed); });
}
