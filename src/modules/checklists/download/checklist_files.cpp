/*
 * Describes to the download how checklist files are listed, requested and marked. A file is known
 * just by its uid, so `kind_of` looks up whether it is an image, a photo or a signature, and that
 * kind picks both the server path and the record to mark. Each stored file updates its own record,
 * and a completed group then updates its checklist.
 */
#include "modules/checklists/download/checklist_files.h"

#include "core/app_config.h"
#include "core/json/writer.h"
#include "modules/checklists/download/bookkeeping.h"
#include "modules/checklists/queries/dao_cld.h"
#include "modules/checklists/queries/dao_cld_answer_header.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/queries/dao_cld_answer_row_photo.h"
#include "modules/checklists/queries/question_lookups.h"
#include "modules/checklists/queries/signature_queries.h"
#include "net/server_config.h"

namespace {

using enum DO_repository::Repository_Status;
using Type = DO_repository::Type;

// The groups are built from the stored headers at each call, so checklists must be in the database
// before their files can be listed.
Download_Groups all_checklists() {
    Download_Groups groups;
    for (const DO_CLD_Answer_Header& header : DAO_CLD_Answer_Header::Select_Answer_Headers())
        groups.push_back(std::make_shared<DO_KEL_Checklist_Group_Repository>(DAO_CLD::files_of(header)));
    return groups;
}

// The tables are tried in turn and the first hit decides. A uid that none of them holds has no
// kind.
std::optional<Type> kind_of(const QString& uid) {
    if (DAO_CLD_Answer_Row_Image::Select_Image_By_Image_Uid(uid))
        return Type::IMAGE;
    if (DAO_CLD_Answer_Row_Photo::Select_Photo_By_Image_Uid(uid))
        return Type::PHOTO;
    if (DAO_CLD_Answer_Header_Signature_Relation::Select_Signature_Relation_By_Binary_Uid(uid))
        return Type::SIGNATURE;
    return std::nullopt;
}

// Without a kind there is no path to ask, so an unknown uid gives no request.
std::optional<Binary_Request> Request_Checklist_Repository(const QString& uid) {
    const auto kind = kind_of(uid);
    if (!kind)
        return std::nullopt;
    // The kind is known to be set here, so the last branch can only mean a signature.
    const QString path = kind == Type::IMAGE   ? Server_Config::Get_CheckList_Images
                         : kind == Type::PHOTO ? Server_Config::Get_CheckList_Photos
                                               : Server_Config::Get_CheckList_Signature;
    return Binary_Request{path, Json::Object().add("binary_uid", uid).text()};
}

// The file is marked before the row's state is refreshed, since the refresh has to find the photo
// as downloaded. An unknown uid marks nothing.
void mark_file(const QString& uid) {
    if (const auto kind = kind_of(uid))
        DAO_CLD::Set_Checklist_Downloaded(DOWNLOADED, uid, *kind);
    // A photo counts towards its row only once its content is here.
    if (const auto photo = DAO_CLD_Answer_Row_Photo::Select_Photo_By_Image_Uid(uid))
        DAO_CLD_Answer_Row::refresh_state(photo->Answer_row_uid);
}

// The status is set directly, without counting the files again, so it relies on being called once
// the group is complete. A last uid of no known kind compares unequal to SIGNATURE and leaves the
// signature mark alone.
void mark_checklist(const DO_Repository_Group& group, const QString& last_uid) {
    const QString& header_uid = group.Repository_group_uid;
    if (kind_of(last_uid) == Type::SIGNATURE)
        DAO_CLD_Answer_Header::Update_Header_Signature_Realized_Status(true, header_uid);
    Checklist_Bookkeeping::Set_Checklist_Downloaded(header_uid);
}

} // namespace

// The callbacks are plain functions that capture nothing, so the returned source can outlive this
// call.
Binary_Source checklist_files() {
    return {
        .module = DO_repository::Module::CLD,
        .database = App_Config::DB_Checklist_Binary,
        .groups = all_checklists,
        .request = Request_Checklist_Repository,
        .file_stored = mark_file,
        .group_completed = mark_checklist,
    };
}
