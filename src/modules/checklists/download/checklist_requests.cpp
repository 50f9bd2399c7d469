/*
 * Describes how each checklist table is requested: its path, its key field, the body to send and,
 * for some tables, a store step of their own. Request_Update picks the description by row type
 * through the overloads of table. Given a checklist's uid, it swaps the body and the mark but
 * keeps the store step, so the filters for unsent photos and signatures work in both cases. Bodies
 * are functions of a Page_Query, put together in layers: the user, then the filters, then the pass
 * and the paging.
 */
#include "modules/checklists/download/checklist_requests.h"

#include "core/json/writer.h"
#include "core/rows/column_of.h"
#include "core/shared_identifiers.h"
#include "modules/checklists/download/bookkeeping.h"
#include "modules/checklists/operation_work_orders.h"
#include "modules/checklists/queries/dao_cld_answer_header.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/rows/do_cld_answer_group.h"
#include "modules/checklists/rows/do_cld_answer_row_photo.h"
#include "modules/checklists/rows/do_ot.h"
#include "modules/checklists/rows/question_references.h"
#include "modules/checklists/rows/reference_files.h"
#include "modules/checklists/rows/signature_rows.h"
#include "net/server_config.h"

using namespace Server_Config;
using namespace Checklist_Bookkeeping;

namespace {

using Signature = DO_CLD_Header_Signature_Relation;

Json::Object for_user(const Page_Query& query) {
    Json::Object body(Json::Nulls::left_out);
    body.add("user_uid", query.user);
    return body;
}

// Takes the body by value, so the paging is added to a copy and the result is the finished text.
// Anything else a request needs must be added before this.
QByteArray with_paging(Json::Object body, const Page_Query& query) {
    return body.add("page", query.page).add("page_size", query.page_size).text();
}

// Adds the enabled value of the current pass. Struct_OT goes straight to with_paging, so work
// orders are requested without it.
QByteArray with_pass(Json::Object body, const Page_Query& query) {
    return with_paging(body.add("enabled", query.enabled), query);
}

QByteArray Struct_User(const Page_Query& query) {
    return with_pass(for_user(query), query);
}

// Narrows the request twice, to changes since the mark and to checklists with the open status.
// Rows of a checklist in another status do not come this way.
QByteArray User_Date(const Page_Query& query) {
    return with_pass(for_user(query)
                         .add("date", query.mark)
                         .add("answer_header_status_uid", Shared::Answer_Header_Status_Uid_Abierto),
                     query);
}

// Has neither date nor status, because a checklist fetched by itself needs its old, unchanged rows
// too.
QByteArray User_Date_One_CLD(const QString& header_uid, const Page_Query& query) {
    return with_pass(for_user(query).add("answer_header_uid", header_uid), query);
}

QByteArray Struct_OT(const std::vector<QString>& codes, const Page_Query& query) {
    return with_paging(Json::Object(Json::Nulls::left_out).add("workorder_code", codes), query);
}

// Reads the headers as they are stored at this moment, so a new list must be written before the
// work orders are requested; Data_Sync_CLD reconciles first for that reason. A code shared by
// several checklists, or by a checklist and an operation, is not reduced to one here.
std::vector<QString> work_order_codes() {
    const QStringList codes =
        column_of(DAO_CLD_Answer_Header::Select_Answer_Headers(), &DO_CLD_Answer_Header::Workorder_code) +
        Operation_Work_Orders::all();
    return {codes.begin(), codes.end()};
}

void store_rows(SQLiteConnection&, Answer_Rows& rows) {
    DAO_CLD_Answer_Row::store_downloaded(rows);
}

// The bookkeeping runs after the insert, so that it takes in the images of this page. Photos and
// signatures follow the same order.
void store_images(SQLiteConnection& db, std::vector<DO_CLD_Answer_Row_Image>& images) {
    db.InsertOrReplaceAll(images);
    Update_Checklist_Image_Downloaded();
}

void store_photos(SQLiteConnection& db, Answer_Photos& photos) {
    // Queried again for each page, so a photo taken while the download runs is also protected.
    const auto unsent =
        db.Scalar<QStringList>("SELECT Answer_row_photo_uid FROM DO_CLD_Answer_Row_Photo WHERE Pending = 1");
    // Must come before the insert, which would replace the unsent row that has the same uid. If P
    // is pending here and the page brings P and Q, only Q is written.
    std::erase_if(photos, [&](const auto& photo) { return unsent.contains(photo.Answer_row_photo_uid); });
    db.InsertOrReplaceAll(photos);
    Update_Checklist_Photo_Downloaded();
}

/// A checklist has one signature, so an unsent one keeps out whichever the server has.
void store_signatures(SQLiteConnection& db, std::vector<Signature>& signatures) {
    const auto signed_here =
        db.Scalar<QStringList>("SELECT answer_header_uid FROM DO_CLD_Header_Signature_Relation WHERE pending = 1");
    // Compared by checklist and not by the signature's own uid, since the server's signature may
    // have a different one. If checklist A has an unsent signature S1 and the page brings S2 for
    // A, S2 is dropped.
    std::erase_if(signatures, [&](const Signature& other) { return signed_here.contains(other.answer_header_uid); });
    db.InsertOrReplaceAll(signatures);
    Update_Checklist_Signature_Downloaded();
}

// One overload for each table; the argument only chooses it.

template <class Row>
using Of = std::type_identity<Row>;

// Written by position: path, field, body. The overloads that set a store or a mark name their
// members instead.
Download<DO_CLD_Answer_Header> table(Of<DO_CLD_Answer_Header>) {
    return {CLD_Answer_Header, "Answer_header_uid", Struct_User};
}
Download<DO_CLD_Answer_Row> table(Of<DO_CLD_Answer_Row>) {
    return {.path = CLD_Answer_Row, .field = "Answer_row_uid", .body = User_Date, .store = store_rows};
}
Download<DO_CLD_Answer_Row_Image> table(Of<DO_CLD_Answer_Row_Image>) {
    return {.path = CLD_Answer_Row_Image, .field = "Answer_row_image_uid", .body = User_Date, .store = store_images};
}
Download<DO_CLD_Answer_Row_Photo> table(Of<DO_CLD_Answer_Row_Photo>) {
    return {.path = CLD_Answer_Row_Photo, .field = "Answer_row_photo_uid", .body = User_Date, .store = store_photos};
}
Download<DO_CLD_Dependency> table(Of<DO_CLD_Dependency>) {
    return {CLD_Dependency, "Dependency_uid", User_Date};
}
Download<DO_CLD_Answer_Group> table(Of<DO_CLD_Answer_Group>) {
    return {CLD_Answer_Group, "Answer_group_uid", User_Date};
}
Download<DO_CLD_Question_Row_Screen_Type> table(Of<DO_CLD_Question_Row_Screen_Type>) {
    return {CLD_Question_Row_Screen_Type, "Screen_type_uid", User_Date};
}
Download<DO_CLD_Question_Row_Classification> table(Of<DO_CLD_Question_Row_Classification>) {
    return {CLD_Question_Row_Classification, "Question_row_classification_uid", User_Date};
}
Download<DO_CLD_Answer_Row_Repository> table(Of<DO_CLD_Answer_Row_Repository>) {
    return {CLD_Answer_Row_Repository, "Answer_row_repository_uid", User_Date};
}
// Names no body, so the default of Download applies unless Request_Update replaces it for a single
// checklist.
Download<Signature> table(Of<Signature>) {
    return {.path = CLD_Answer_Header_Signature, .field = "answer_header_signature_uid", .store = store_signatures};
}
// The codes are collected now, while the request is being built, and bound into the body. Each
// page therefore asks for the same set, even if the stored headers change meanwhile, and page
// numbers keep their meaning.
Download<DO_OT> table(Of<DO_OT>) {
    return {.path = OT_List, .body = std::bind_front(Struct_OT, work_order_codes()), .mark = Mark::never};
}

} // namespace

template <class Row>
Download<Row> DAO_CLD::Request_Update(const QString& header_Uid) {
    Download<Row> download = table(Of<Row>());
    // Tests for null and not for empty: leaving the argument out gives a null string and the
    // general request, while an empty string that is not null counts as a uid.
    if (!header_Uid.isNull()) {
        download.body = std::bind_front(User_Date_One_CLD, header_Uid);
        // The rows of one checklist say nothing of how far the others have been brought up to
        // date, so they must not move the mark.
        download.mark = Mark::never;
    }
    return download;
}

// The template is defined in this source file, so other files can link only to the row types
// instantiated here. A new table needs both an overload of table and a line below.
template Download<DO_CLD_Answer_Header> DAO_CLD::Request_Update(const QString&);
template Download<DO_CLD_Answer_Row> DAO_CLD::Request_Update(const QString&);
template Download<DO_CLD_Answer_Row_Image> DAO_CLD::Request_Update(const QString&);
template Download<DO_CLD_Answer_Row_Photo> DAO_CLD::Request_Update(const QString&);
template Download<DO_CLD_Dependency> DAO_CLD::Request_Update(const QString&);
template Download<DO_CLD_Answer_Group> DAO_CLD::Request_Update(const QString&);
template Download<DO_CLD_Question_Row_Screen_Type> DAO_CLD::Request_Update(const QString&);
template Download<DO_CLD_Question_Row_Classification> DAO_CLD::Request_Update(const QString&);
template Download<DO_CLD_Answer_Row_Repository> DAO_CLD::Request_Update(const QString&);
template Download<Signature> DAO_CLD::Request_Update(const QString&);
template Download<DO_OT> DAO_CLD::Request_Update(const QString&);
