/*
 * Turns stored rows and files into the content of upload requests. Answers come back as records,
 * because they are later compared with the stored row through is_answer_of; the other functions
 * return finished JSON text. Nothing is stored or sent here, but some bodies are completed with
 * the current user when the row names none, so the moment at which a body is made can matter.
 */
#include "modules/checklists/upload/upload_bodies.h"

#include "core/json/writer.h"
#include "core/shared.h"
#include "modules/checklists/rules/row_states.h"
#include "net/users/dao_user.h"
#include "net/users/dao_user_auth.h"

namespace {

/// Records, since they are written without a copy of the content for each member.
struct Struct_Binary {
    RECORD_BEGIN(Struct_Binary);
    FIELD(QString, user_uid);
    FIELD(QString, binary_uid);
    FIELD(QByteArray, binary);
    RECORD_END();
};

// It has no user of its own: for a signature the user travels in the relation's body.
struct Struct_Binary_Signature {
    RECORD_BEGIN(Struct_Binary_Signature);
    FIELD(QString, binary_uid);
    FIELD(QByteArray, binary_raw);
    RECORD_END();
};

// The user stored with the file wins. Without one, the file is attributed to the previous user
// while a change of user is under way and that user's alias is known, otherwise to the current
// alias. So a file with an empty User_Uid, sent during a change from "ann" to "bob", still goes
// out as ann's, whereas one stored with "carl" stays carl's in both cases.
QString owner_of(const DO_Binary& file) {
    if (!file.User_Uid.isEmpty())
        return file.User_Uid;
    const bool is_previous_users = Shared::user_Changing && !Shared::DirectorioActivoOld.isEmpty();
    return is_previous_users ? Shared::DirectorioActivoOld : DAO_User_Auth::alias();
}

} // namespace

// Compares only what was entered, with its date and user uid. The row's uid is not checked, so the
// caller has to pair the record with the right row first. The user name, IsCompleted and
// Is_Blocked are left out too, so a change in those alone does not make the row count as
// different.
bool Struct_Answer_Row::is_answer_of(const DO_CLD_Answer_Row& row) const {
    return answer_value_1 == row.Answer_value_1 && answer_category_1 == row.Answer_category_1 &&
           answer_value_2 == row.Answer_value_2 && answer_category_2 == row.Answer_category_2 &&
           answer_comment == row.Answer_comment && answer_date == row.Answer_date &&
           answer_user_uid == row.Answer_user_uid;
}

namespace Upload_Body {

std::vector<Struct_Answer_Row> answers(const Answer_Row_Refs& rows) {
    // The states are built once from the whole set, before the loop asks for each row's flags. The
    // rows are passed as pointers and dereferenced unchecked, so none may be null.
    const Row_States states = Row_States::of(rows);
    std::vector<Struct_Answer_Row> bodies;
    for (const DO_CLD_Answer_Row* row : rows) {
        bodies.push_back({.answer_row_uid = row->Answer_row_uid,
                          .answer_value_1 = row->Answer_value_1,
                          .answer_category_1 = row->Answer_category_1,
                          .answer_value_2 = row->Answer_value_2,
                          .answer_category_2 = row->Answer_category_2,
                          .answer_comment = row->Answer_comment,
                          .answer_date = row->Answer_date,
                          .answer_user_uid = row->Answer_user_uid,
                          .answer_user_name = row->Answer_user_name,
                          .IsCompleted = states.IsCompleted(*row),
                          .Is_Blocked = states.Is_Blocked(*row)});
    }
    return bodies;
}

QByteArray photo(const DO_CLD_Answer_Row_Photo& photo) {
    return Json::Object()
        .add("user_uid", photo.User_Uid)
        .add("answer_row_photo_uid", photo.Answer_row_photo_uid)
        .add("answer_row_uid", photo.Answer_row_uid)
        .add("answer_row_photo_name", photo.Answer_row_photo_name)
        .add("answer_row_photo_ext", photo.Answer_row_photo_ext)
        .add("answer_row_photo_mime", photo.Answer_row_photo_mime)
        .add("enabled", photo.Enabled)
        .text();
}

QByteArray photo_file(const DO_Binary& file) {
    return Json::write(Struct_Binary{.user_uid = owner_of(file), .binary_uid = file.Binary_uid, .binary = file.Binary});
}

QByteArray signature_file(const DO_Binary& file) {
    return Json::write(Struct_Binary_Signature{.binary_uid = file.Binary_uid, .binary_raw = file.Binary});
}

// The relation is always sent as enabled, with the text "1", unlike a photo, which sends its own
// Enabled value.
QByteArray signature_relation(const DO_CLD_Header_Signature_Relation& relation) {
    return Json::Object()
        .add("user_uid", relation.user_uid)
        .add("answer_header_signature_uid", relation.answer_header_signature_uid)
        .add("binary_uid", relation.binary_uid)
        .add("answer_header_uid", relation.answer_header_uid)
        .add("enabled", "1")
        .add("user_name", relation.user_name)
        .text();
}

QByteArray signature_description(const DO_CLD_Header_Signature_Metadate& description) {
    return Json::Object()
        .add("binary_uid", description.binary_uid)
        .add("binary_filename", description.binary_filename)
        .add("binary_ext", description.binary_ext)
        .add("binary_mime", description.binary_mime)
        .text();
}

QByteArray headers(const Answer_Headers& headers) {
    QByteArrayList bodies;
    for (const DO_CLD_Answer_Header& header : headers) {
        Json::Object body;
        // Only `user` has a fallback, the current person's id; `user_uid` goes as it is stored,
        // even when empty.
        body.add("user", header.User.isEmpty() ? DAO_User::personid() : header.User)
            .add("user_uid", header.User_uid)
            .add("answer_header_uid", header.Answer_header_uid);
        if (!header.Accomplished_date.isEmpty())
            body.add("accomplished_date", header.Accomplished_date);
        bodies << body.add("answer_header_status_uid", header.Answer_header_status_uid).text();
    }
    // The objects are already text, so the array is put together by hand. Two headers give
    // [{...},{...}], and an empty list gives [], which is still valid JSON.
    return '[' + bodies.join(',') + ']';
}

} // namespace Upload_Body
