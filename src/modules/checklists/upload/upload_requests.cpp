/*
 * Implements requests that take part in a chain, where one request's answer decides whether and
 * with what content the next one goes. A photo's body is read from the database when its last
 * blocker is done. A signature's picture goes first, and its answer can change the uid that the
 * waiting relation must carry.
 */
#include "modules/checklists/upload/upload_requests.h"

#include "modules/checklists/queries/dao_cld_answer_row_photo.h"
#include "modules/checklists/queries/unsent_queries.h"
#include "modules/checklists/upload/upload_bodies.h"
#include "net/queue/request_manager.h"

Photo_File_Request::Photo_File_Request(const QString& uid)
    : WebRequest_Binary(Server_Config::Send_Checklist_Photo_Binary, {}, uid) {}

Photo_File_Request::Photo_File_Request(const DO_Binary& file) : Photo_File_Request(file.Binary_uid) {
    JSON = Upload_Body::photo_file(file);
}

// An existing body is kept, so a request made from a DO_Binary does not read the database, and
// calling this again costs nothing.
bool Photo_File_Request::load() {
    if (!JSON.isEmpty())
        return true;
    const auto file = DAO_CLD_Answer_Row_Photo::Select_Binary_By_Answer_Row_Photo_Uid(binary_uid);
    if (file)
        JSON = Upload_Body::photo_file(*file);
    return file.has_value();
}

bool Photo_File_Request::Unlock(const WebRequest& finished, const Answer& answer, bool ended) {
    // The file is read only when `finished` is the sole blocker left. If the request waits for A
    // and B, the end of A goes straight to the base class, and the end of B triggers load().
    if (Blocking_requests != QStringList{finished.ID} || load())
        return WebRequest::Unlock(finished, answer, ended);
    Request_Manager& queue = Request_Manager::Instance();
    queue.Remove_Blocked_Request(*this);
    queue.Try_Delete_Request(ID);
    return false;
}

Signature_File_Request::Signature_File_Request(const DO_Binary& file)
    : WebRequest_Binary(Server_Config::Send_Checklist_Signature_Binary, Upload_Body::signature_file(file),
                        file.Binary_uid) {}

// An answer without a stored uid does not release the relation, which would otherwise go out
// naming a picture the server has not confirmed.
bool Signature_File_Request::releases_dependants(const Answer& answer) const {
    const DO_Binary* stored = answer.as<DO_Binary>();
    return stored && !stored->Binary_uid.isEmpty();
}

WebRequest_Signature::WebRequest_Signature(const DO_CLD_Header_Signature_Relation& relation)
    : WebRequest(Server_Config::Send_Checklist_Header_Signature_Relation, Upload_Body::signature_relation(relation)),
      relation_(relation) {}

bool WebRequest_Signature::Unlock(const WebRequest& finished, const Answer& answer, bool ended) {
    // It may also be waiting for the picture of an earlier signature.
    const auto* upload = dynamic_cast<const WebRequest_Binary*>(&finished);
    const DO_Binary* stored = answer.as<DO_Binary>();
    // Applies only to this signature's own picture, and only if the server chose another uid. When
    // "a1" is stored as "b7", the local records are renamed first, while relation_ still holds
    // "a1"; then relation_ and the body take "b7". All of it has to precede the base class call,
    // which may let the request go with the body it has.
    if (upload && stored && upload->binary_uid == relation_.binary_uid && stored->Binary_uid != relation_.binary_uid) {
        Unsent_Checklists::rename_signature_records(relation_.binary_uid, stored->Binary_uid);
        relation_.binary_uid = stored->Binary_uid;
        JSON = Upload_Body::signature_relation(relation_);
    }
    return WebRequest::Unlock(finished, answer, ended);
}
